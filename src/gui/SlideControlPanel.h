#pragma once

#include <QWidget>

// The page control panel of the main window's "Pages" tab. Empty until the
// page panel itself is built on it.
class SlideControlPanel : public QWidget
{
    Q_OBJECT

public:
    explicit SlideControlPanel(QWidget *parent = nullptr) : QWidget(parent) {}
};
