#pragma once

#include "ConfigurerTestSupport.h"
#include "ScriptedPrompter.h"

#include "gui/configurer/GeneralStyleEditor.h"

#include <QLabel>
#include <QString>

#include <memory>

class QAbstractButton;

// How an element looks to the style editor, as one line of text: paints
// with their opacities, line width and dashes, arrowhead count, the flags,
// link and tooltip.
QString styleOf(const XComponentPtr &element);
QString paintText(const PaintAgentPtr &paint);
QString strokeText(const GenericStrokePtr &stroke);

// A document with the notifying tool, the shape tabs shown idle, the
// scripted prompt service and a message line.
class StyleEditorTest : public DocumentTest
{
public:
    GeneralStyleEditor *editor() const { return GeneralStyleEditor::getInstance(); }
    // Puts the element on the page and configures it with the tool.
    void loadOnPage(const XComponentPtr &element);

    static void click(QAbstractButton *button);
    // Types the text into the line width box and presses Enter.
    void typeWidth(const QString &text);
    // Opens the line width box's list and clicks the item.
    void chooseWidth(const QString &text);
    QString undoText() const;
    void undo();
    void redo();

protected:
    StyleEditorTest();
    ~StyleEditorTest() override;

    PrompterRestorer restorer;
    std::shared_ptr<ScriptedPrompter::Log> log = ScriptedPrompter::installWith({});
    QLabel messageLine;
};
