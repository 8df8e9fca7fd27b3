#pragma once

#include "gui/configurer/PropertyEditor.h"

class QCheckBox;

// The "Orient" tab of texts: whether the bound text is written vertically
// and, when it is, in columns from right to left. The right-to-left box
// shows the negation of the text's left-to-right-columns flag; it is
// enabled only while the vertical box is enabled and on. Each click
// changes the bound text at once with its own "Text Orient" record;
// without a text it changes only the boxes. Notation text is laid out by
// its markup and cannot be turned: binding it disables both boxes.
//
// One shared instance for the program; the text input dialog shows it
// too, so it assumes nothing about its parent. GUI thread only.
class TextOrientEditor : public PropertyEditor
{
    Q_OBJECT

public:
    // The shared editor; null without an application owner.
    static TextOrientEditor *getInstance();

    // The vertical box off and enabled, the right-to-left box on and
    // disabled.
    explicit TextOrientEditor(QWidget *parent = nullptr);

    // The editor's seam in the configurer: setTarget and clearTarget.
    void load(const XComponentPtr &element, ObjectEditNotifier *notifier) override;
    void clear() override;
    // 336 x 29.
    QSize sizeHint() const override;

    // Binds a text: the boxes show its flags, the vertical box is enabled
    // unless the text is laid out as markup. Anything but a text is
    // ignored.
    void setTarget(ObjectEditNotifier *notifier, const XComponentPtr &element);
    // Forgets element and notifier and switches the vertical box off.
    void clearTarget();
    // Enables the vertical box by the flag, the right-to-left box by the
    // rule above.
    void setVerticalEnabled(bool enabled);
    // Gives a new text the boxes' orientation, without a record.
    void copyTo(const XComponentPtr &element) const;

    bool isVerticalSelected() const;
    bool isRightToLeftSelected() const;
    bool isVerticalEnabled() const;
    bool isRightToLeftEnabled() const;
    QCheckBox *verticalBox() const { return m_vertical; }
    QCheckBox *rightToLeftBox() const { return m_rightToLeft; }

private:
    void applyVertical();
    void applyRightToLeft();
    void updateRightToLeftEnabled();

    QCheckBox *m_vertical;
    QCheckBox *m_rightToLeft;
};
