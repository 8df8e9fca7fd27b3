#pragma once

#include <QList>
#include <QWidget>

class MyToggleButton;

// The style picker of the regular-polygon panel: seven exclusive toggles,
// from the plain regular polygon (style 0) through the star styles to the
// spiral (style 6). A click on one makes its style the selected one and
// announces the change.
class SpikeTypePanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int STYLE_COUNT = 7;

    explicit SpikeTypePanel(QWidget *parent);

    int getSelectedSpikeType() const { return selectedSpikeType; }
    // When the last style was chosen, in milliseconds since the epoch; 0
    // before the first.
    qint64 getLastEventTime() const { return lastEventTime; }
    // The toggles by style.
    const QList<MyToggleButton *> &buttons() const { return m_buttons; }

signals:
    void spikeStyleChanged();

private:
    int selectedSpikeType = 0;
    qint64 lastEventTime = 0;
    QList<MyToggleButton *> m_buttons;
};
