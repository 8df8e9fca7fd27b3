#pragma once

#include "gui/configurer/PropertyEditor.h"

#include <memory>

class QCheckBox;
class QPushButton;
class XImage;

// The "Image" tab of every kind: makes colours of an image transparent
// through the transparify dialog. The image is the element itself, or the
// image an object-pattern fill repeats. With "synchronize copies" every
// element that shows the same image shows the new one ("change image");
// without it only the image edited does ("change image" of one element).
class TransparifyEditor : public PropertyEditor
{
    Q_OBJECT

public:
    // The shared editor; null without an application owner.
    static TransparifyEditor *getInstance();

    // The button disabled, the box selected and disabled.
    explicit TransparifyEditor(QWidget *parent = nullptr);

    // Finds the image to edit; button and box are enabled exactly when
    // there is one.
    void load(const XComponentPtr &element, ObjectEditNotifier *notifier) override;
    // Forgets element, image and notifier and disables both controls.
    void clear() override;
    // Enables or disables the tab, its button and its box.
    void setControlsEnabled(bool enabled) override;

    // The image edited for element: the element when it is an image, else
    // the image its object-pattern fill repeats; null when none.
    static std::shared_ptr<XImage> imageOf(const XComponentPtr &element);

    const std::shared_ptr<XImage> &getTarget() const { return m_target; }
    QPushButton *transparifyButton() const { return m_transparify; }
    QCheckBox *synchronizeBox() const { return m_synchronize; }

private:
    void transparifyPressed();

    QPushButton *m_transparify;
    QCheckBox *m_synchronize;
    std::shared_ptr<XImage> m_target;
};
