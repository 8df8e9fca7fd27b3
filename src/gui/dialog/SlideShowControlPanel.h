#pragma once

#include "page/PresentationModel.h"

#include <QColor>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

// The slide-show settings of the export options: a coloured header, the
// number of loops when the last page plays on by itself ("0 for
// infinite") and where the page navigator sits ("NW" … "SE").
class SlideShowControlPanel : public QWidget
{
    Q_OBJECT

public:
    static const QStringList &navigatorPositions();

    SlideShowControlPanel(const QString &header, const QColor &headerColor, const PresentationModel &presentation,
                          QWidget *parent = nullptr);

    // The loop count (the field's number, truncated; a text that is no
    // number keeps the presentation's) and the navigator position into the
    // presentation.
    void storeInto(PresentationModel &presentation) const;

    QLabel *getHeader() const { return m_header; }
    QLineEdit *getLoopField() const { return m_loopField; }
    QComboBox *getNavigatorBox() const { return m_navigatorBox; }

private:
    QLabel *m_header;
    QLineEdit *m_loopField;
    QComboBox *m_navigatorBox;
};
