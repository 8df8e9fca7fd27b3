#pragma once

#include <QString>

#include <memory>
#include <unordered_map>

class CanvasPanel;
class DrawAction;
class UndoManager;

// The tools of the program, one instance each, under their keys, and the
// switch to a tool by key. The table is closed: it is filled when the
// registry is made, with every tool the program has, and a key that names no
// tool activates nothing.
//
// One registry for the program, owned by the ApplicationOwner, made on first
// use and reached through the static operations (which do nothing while
// there is no owner). It holds its tools; the canvases they listen to keep
// them weakly. GUI thread only.
class ActionRegistry
{
public:
    // Fills the table.
    ActionRegistry();
    ~ActionRegistry();
    ActionRegistry(const ActionRegistry &) = delete;
    ActionRegistry &operator=(const ActionRegistry &) = delete;

    // The owner's registry; null without an owner.
    static ActionRegistry *getInstance();

    // The tool under the key activated on the canvas with the undo manager,
    // the recursive tracer switched off; null, and nothing changed, for a key
    // without a tool.
    static DrawAction *activateTool(const QString &key, CanvasPanel *canvas, UndoManager *undoManager);
    // The tool under the key; null when none.
    static DrawAction *getTool(const QString &key);
    // Puts the tool under the key; a later tool for the same key replaces the
    // earlier one. Null is ignored.
    static void registerTool(const std::shared_ptr<DrawAction> &tool, const QString &key);
    static int toolCount();

private:
    void registerTools();
    void add(const std::shared_ptr<DrawAction> &tool, const QString &key);

    std::unordered_map<QString, std::shared_ptr<DrawAction>> m_tools;
};
