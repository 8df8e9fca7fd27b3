#pragma once

#include "gui/configurer/TransformEditorConfigurer.h"

#include <QTransform>

class QLineEdit;

// "RESET": replaces the element's transform with the transform list typed
// in the field. A list that does not parse, or parses to the identity,
// gives the identity, and the field then reads "identity".
class ResetPanel : public TransformEditor::Configurer
{
    Q_OBJECT

public:
    explicit ResetPanel(QWidget *parent = nullptr);

    void apply(XComponent &element) override;
    // The field reads "translate(20, 20)" again.
    void reset() override;

    // The transform the field's text stands for, showing "identity" in the
    // field when that is what it gives (shared by the fill transform editor).
    static QTransform parsedOrIdentity(QLineEdit &field);

    QLineEdit *field() const { return m_field; }

private:
    QLineEdit *m_field;
};
