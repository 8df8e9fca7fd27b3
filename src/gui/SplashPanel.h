#pragma once

#include <QWidget>

class QLabel;

// The start-up picture with the line "Launch in progress, please wait..."
// below it.
class SplashPanel : public QWidget
{
    Q_OBJECT

public:
    explicit SplashPanel(QWidget *parent = nullptr);

    static QString imagePath() { return QStringLiteral(":/icons/splash/splash.jpg"); }

    QLabel *getImageLabel() const { return m_imageLabel; }
    QLabel *getStatusLabel() const { return m_statusLabel; }

private:
    QLabel *m_imageLabel = nullptr;
    QLabel *m_statusLabel = nullptr;
};
