#pragma once

#include <QList>
#include <QPointer>

class FilterEffectEditor;
class GeneralStyleEditor;
class PaintTransformEditor;
class PropertyEditor;
class TextOrientEditor;
class TextPathEditor;
class TextStyleEditor;
class TransformEditor;
class TransparifyEditor;
class WindingRuleEditor;

// The one instance of each editor of the object configurer's tabs, owned
// by the application owner. Each is made on first use; the tabs hold them
// only while they show them. GUI thread only.
class PropertyEditors
{
public:
    PropertyEditors() = default;
    // Takes the editors out of the tabs that show them, then deletes them.
    ~PropertyEditors();
    PropertyEditors(const PropertyEditors &) = delete;
    PropertyEditors &operator=(const PropertyEditors &) = delete;

    // The application owner's editors; null without an owner.
    static PropertyEditors *current();

    GeneralStyleEditor *generalStyleEditor();
    TransformEditor *transformEditor();
    FilterEffectEditor *filterEffectEditor();
    TransparifyEditor *transparifyEditor();
    PaintTransformEditor *paintTransformEditor();
    WindingRuleEditor *windingRuleEditor();
    TextStyleEditor *textStyleEditor();
    TextPathEditor *textPathEditor();
    TextOrientEditor *textOrientEditor();

    // Takes every editor out of the tabbed pane that shows it and leaves it
    // without a parent, so that it outlives the pane (whose destruction
    // would delete the pages it holds).
    void detachAll();

private:
    template <typename Editor>
    static Editor *made(QPointer<Editor> &editor);
    QList<PropertyEditor *> existing() const;

    QPointer<GeneralStyleEditor> m_generalStyleEditor;
    QPointer<TransformEditor> m_transformEditor;
    QPointer<FilterEffectEditor> m_filterEffectEditor;
    QPointer<TransparifyEditor> m_transparifyEditor;
    QPointer<PaintTransformEditor> m_paintTransformEditor;
    QPointer<WindingRuleEditor> m_windingRuleEditor;
    QPointer<TextStyleEditor> m_textStyleEditor;
    QPointer<TextPathEditor> m_textPathEditor;
    QPointer<TextOrientEditor> m_textOrientEditor;
};
