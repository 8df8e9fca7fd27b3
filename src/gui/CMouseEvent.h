#pragma once

#include <QPoint>
#include <QtGlobal>

class CanvasPanel;

// A mouse event on a canvas in the page's user coordinates: the canvas
// converts each mouse event it receives (dividing by the zoom, taking off the
// view offset and snapping to guides and grid) and hands the result to its
// canvas listeners. A plain value; tools may keep copies.
//
// The modifier mask keeps the classic bit layout in which the buttons share
// bits with the keys: the right button is reported as META_MASK and the
// middle one as ALT_MASK. For a press, a release and a click the mask holds
// the button of the event (a release still holds the released button); for a
// move or a drag it holds the buttons that are down.
class CMouseEvent
{
public:
    enum class Kind { Pressed, Released, Clicked, Entered, Exited, Moved, Dragged };

    static constexpr int SHIFT_MASK = 1;
    static constexpr int CTRL_MASK = 2;
    static constexpr int META_MASK = 4;
    static constexpr int ALT_MASK = 8;
    static constexpr int BUTTON1_MASK = 16;
    static constexpr int BUTTON2_MASK = 8;
    static constexpr int BUTTON3_MASK = 4;

    static constexpr int NOBUTTON = 0;
    static constexpr int BUTTON1 = 1;
    static constexpr int BUTTON2 = 2;
    static constexpr int BUTTON3 = 3;

    // The integer coordinates are the floats rounded half up.
    CMouseEvent(CanvasPanel *source, Kind kind, qint64 when, int modifiers, float x, float y, int clickCount,
                bool popupTrigger, int button = NOBUTTON);

    // The mask of the key modifiers and the given buttons.
    static int modifiersFrom(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons);
    // BUTTON1 for the left button, BUTTON2 for the middle, BUTTON3 for the
    // right one, NOBUTTON otherwise.
    static int buttonFrom(Qt::MouseButton button);

    CanvasPanel *getSource() const { return m_source; }
    Kind getKind() const { return m_kind; }
    qint64 getWhen() const { return m_when; }
    int getModifiers() const { return m_modifiers; }
    int getButton() const { return m_button; }
    int getClickCount() const { return m_clickCount; }
    bool isPopupTrigger() const { return m_popupTrigger; }

    float getCanvasX() const { return m_canvasX; }
    float getCanvasY() const { return m_canvasY; }
    int getX() const { return m_x; }
    int getY() const { return m_y; }
    QPoint getPoint() const { return QPoint(m_x, m_y); }

    bool isShiftDown() const { return (m_modifiers & SHIFT_MASK) != 0; }
    bool isControlDown() const { return (m_modifiers & CTRL_MASK) != 0; }
    bool isMetaDown() const { return (m_modifiers & META_MASK) != 0; }
    bool isAltDown() const { return (m_modifiers & ALT_MASK) != 0; }

private:
    CanvasPanel *m_source;
    Kind m_kind;
    qint64 m_when;
    int m_modifiers;
    float m_canvasX;
    float m_canvasY;
    int m_x;
    int m_y;
    int m_clickCount;
    int m_button;
    bool m_popupTrigger;
};
