#pragma once

#include <QColor>
#include <QObject>

// The one colour a colour chooser has selected, always opaque. Every panel
// of the chooser reads and sets only this; `changed` is sent only when the
// colour really differs, so two panels that follow each other stop there.
class ColorSelectionModel : public QObject
{
    Q_OBJECT

public:
    // Starts on black.
    explicit ColorSelectionModel(QObject *parent = nullptr);

    const QColor &getSelectedColor() const { return m_color; }
    // Takes the colour's red, green and blue; an invalid colour is ignored.
    void setSelectedColor(const QColor &color);

signals:
    void changed();

private:
    QColor m_color;
};
