#pragma once

#include "filter/Light.h"

#include <QColor>
#include <QString>
#include <QVariant>
#include <QWidget>

class QAbstractSpinBox;
class QPushButton;
class QVBoxLayout;

// The editor of one kind of light source: its spinners and the
// "light color" button ("lightColorButton"), in a one-pixel grey border.
// Every spinner change and a colour chosen announce the light anew with
// the notification "Light" (its new value a LightPtr).
class LightPanel : public QWidget
{
    Q_OBJECT

public:
    static inline const QString LIGHT = QStringLiteral("Light");

    // A new light from the spinners and the colour; kept as the last one.
    LightPtr buildLight();
    // Builds the light and announces it.
    void announceLight();
    // The shared solid-colour chooser through the prompt service: Cancel
    // changes nothing, Default makes the colour white, OK the chosen colour
    // (none chosen keeps the colour); the last two announce the light.
    void chooseLightColor();

    QColor getLightColor() const { return m_color; }
    const LightPtr &getLight() const { return m_light; }
    QPushButton *lightColorButton() const { return m_colorButton; }

signals:
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);

protected:
    explicit LightPanel(QWidget *parent);

    // The kind's light from its spinners and colour.
    virtual LightPtr makeLight(const QColor &color) const = 0;
    // Lays out rows of label and spinner pairs, then the colour button row;
    // connects the spinners to announceLight.
    void buildRows(const QList<QList<QPair<QString, QAbstractSpinBox *>>> &rows);

private:
    QColor m_color = Qt::white;
    LightPtr m_light;
    QPushButton *m_colorButton;
};

Q_DECLARE_METATYPE(LightPtr)
