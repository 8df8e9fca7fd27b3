#pragma once

#include <QPushButton>

#include <memory>

class PaintParam;
class XPatternPaintParam;

// A palette entry of the textures and patterns panel: a checkable 32 x 32
// button holding a paint record and showing a 24 x 24 icon of its paint
// (a cross corner to corner when the record makes no paint). A press with
// any button but the left one asks for the entry's menu.
class PaintPickerButton : public QPushButton
{
    Q_OBJECT

public:
    static constexpr int SIZE = 32;
    static constexpr int ICON_SIZE = 24;

    // A pattern record the palette may edit.
    explicit PaintPickerButton(std::shared_ptr<XPatternPaintParam> pattern, QWidget *parent = nullptr);
    // Any other record; it is shown, never edited.
    explicit PaintPickerButton(std::shared_ptr<const PaintParam> record, QWidget *parent = nullptr);

    const std::shared_ptr<const PaintParam> &getRecord() const { return m_record; }
    // The record as an editable pattern; null for other kinds.
    const std::shared_ptr<XPatternPaintParam> &getPattern() const { return m_pattern; }

    QSize sizeHint() const override { return {SIZE, SIZE}; }

signals:
    // A press with a button other than the left one.
    void menuRequested();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void setUp();

    std::shared_ptr<const PaintParam> m_record;
    std::shared_ptr<XPatternPaintParam> m_pattern;
};
