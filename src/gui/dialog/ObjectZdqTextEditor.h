#pragma once

#include "xcomponent/XComponentPtr.h"

#include <QDialog>

#include <optional>

class QPlainTextEdit;

// The modal "Object XML Editor": one element as the text of the document
// format, editable as plain text. "Ok" reads the text back into new
// elements; a text that does not read keeps the dialog open with the
// reader's message. The dialog changes no document: its caller puts the
// result in place of the element.
class ObjectZdqTextEditor : public QDialog
{
    Q_OBJECT

public:
    // element may be null: the pane is then empty.
    ObjectZdqTextEditor(const XComponentPtr &element, QWidget *owner);

    bool isAccepted() const { return m_accepted; }
    // The elements read by the last successful "Ok"; none otherwise.
    const std::optional<XComponentList> &getResult() const { return m_result; }

    // The indented text of the element and its definitions; empty when
    // there is no element or it cannot be written.
    static QString elementText(const XComponentPtr &element);

public slots:
    void reject() override;

private:
    void apply();

    QPlainTextEdit *m_text = nullptr;
    bool m_accepted = false;
    std::optional<XComponentList> m_result;
};
