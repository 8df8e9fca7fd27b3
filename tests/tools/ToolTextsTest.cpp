/*
 * Compares the display name and the quick tip that UIResources gives for a tool key with a table
 * written out by hand. One test walks the table and asks UIResources for both texts of each row. A
 * null pointer in a row stands for an absent text, which the helper turns into an empty optional,
 * so that "no text" and "empty text" stay two different results. Nothing is shared or changed, so
 * the rows may stand in any order.
 */
#include "config/UIResources.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The pointers refer to string literals, which live for the whole program, so a row owns nothing
// and copies cheaply.
struct ToolTexts
{
    // Read as Latin-1, while the two texts are read as UTF-8, so a key has to stay within Latin-1.
    const char *key;
    const char *name;     // nullptr: none, the tool shows its key
    const char *quickTip; // nullptr: none, the message line stays empty
};

// Every registered tool key with its name and quick tip.
const ToolTexts texts[] = {
    {"LineTool", "Line", "Click and drag the mouse to draw a line."},
    {"RectangleTool", "Rectangle", "Click and drag on canvas to draw a rectangle."},
    {"RoundedRectangleTool", "Rounded Rectangle",
     "Click and drag on canvas to draw a round rectangle. Use the editor on the tool bar to change the corner arc."},
    {"FixedCenterCircleTool", "Circle (center fixed)", "Click and drag the mouse on canvas to draw a circle."},
    {"FixedCenterEllipseTool", "Ellipse (center fixed)", "Click and drag the mouse on canvas to draw an ellipse."},
    {"3PArcTool", "Three-Point Arc", nullptr},
    {"CurveTool", "Curve Tool", nullptr},
    {"PolygonTool", "Polygon",
     "Left click on canvas and drag the mouse, release the button. And repeat. To undo last point, right click."},
    {"RegularPolygonTool", "Regular Polygon",
     "Click and drag on canvas to draw a regular shape. Use the shape style chooser on the tool bar to change the "
     "shape type."},
    {"ImageTool", "Image",
     "First use the Image Importer button on the tool bar to import an image. Then click and drag your mouse to "
     "draw image on canvas."},
    {"FreehandTool", "Freehand", "click and drag the mouse for a freehand drawing."},
    {"TextTool", "Text", "Click on canvas to input text."},
    {"TextArtTool", "Text Art", "Click on canvas to input text (as shape)."},
    {"TableTool", "Grid", nullptr},
    {"DimensionTool", "Dimension Line", nullptr},
    {"MoveTool", "Move", "Click and drag an object to move it."},
    {"DuplicateTool", "Duplicate",
     "Click and drag an object to duplicate it to another location. Release the mouse button when done."},
    {"RotateTool", "Rotate", "Click and drag an object to rotate it."},
    {"GroupTool", "Group",
     "Click and drag mouse to define a region to include the objects you would like to group together. "},
    {"SkewTool", "Skew", "Click and drag over an object to skew it."},
    {"HorizontalFlipTool", "Horizontal Flip", "Click on an object to flip it horizontally."},
    {"VerticalFlipTool", "Vertical Flip", "Click on an object to flip it vertically."},
    {"ScaleTool", "Scale", "Click and drag an object to scale it."},
    {"ExtrudeTool", "Extrude", nullptr},
    {"DeleteTool", "Delete", "Click on an object to delete it."},
    {"UngroupTool", "Ungroup", "Click on an object-group to ungroup the objects."},
    {"WeldTool", "Weld", "Click on and drag an object, and drop it over another object to weld it to that object."},
    {"TrimTool", "Trim", "Click on and drag an object, and drop it over another object to trim that object."},
    {"SelectTool", "Select",
     "Click and drag the mouse to define a region on canvas. Then release the mouse button. Select an action from "
     "the pop-up menu."},
    {"EditTool", "Edit",
     "Click on an object, and the object configure panel appears on the right side of the tool bar. Use the panel "
     "to change the object's properties. To finish, double click on canvas. To cancel, right click on canvas."},
    {"SubEditTool", nullptr, nullptr},
    {"NodeEditTool", "Node Editing",
     "First click on an object to lock it into node-editing mode. Then click and drag on node handles to change "
     "the nodes."},
    {"GradientPaintTool", "Gradient Paint",
     "Click (start point) and drag the mouse on canvas to define the gradient region. Release the mouse at a "
     "second location (end point). Use the gradient editor on the tool bar to change gradient properties."},
    {"BucketFill", nullptr, nullptr},
    {"ObjectPaint", nullptr, nullptr},
    {"Eraser_Simple", "Eraser", nullptr},
    {"PickPaint", "Pick Paint",
     "Click on the color/paint of an object to pick it to the editor. You can drag the paint and drop it over "
     "another object."},
    {"StretchTool", "Stretch", nullptr},
    {"PanCanvas", "Pan Canvas", "Click and drag on any location on canvas to pan the whole canvas. "},
};

// Null becomes an empty optional, while an empty literal would become an optional that holds an
// empty string, and the two compare unequal. The explicit optional in the first arm gives both
// arms of the conditional a common type, as QString and nullopt have none.
std::optional<QString> text(const char *value)
{
    return value ? std::optional<QString>(QString::fromUtf8(value)) : std::nullopt;
}

} // namespace

TEST(ToolTexts, EveryToolKeyHasItsNameAndQuickTip)
{
    // A row added or removed has to change this count too. ASSERT stops the test before the loop,
    // so a table of the wrong length is not compared at all.
    ASSERT_EQ(std::size(texts), 39u);
    for (const ToolTexts &t : texts) {
        const QString key = QString::fromLatin1(t.key);
        // Two empty optionals are equal, so for "SubEditTool" the lookup must answer with no
        // value. Texts are compared exactly, and the space at the end of the "GroupTool" tip
        // counts as well. EXPECT lets the remaining rows run after a mismatch, and the streamed
        // key tells which row failed.
        EXPECT_EQ(UIResources::getActionDescription(key), text(t.name)) << t.key;
        EXPECT_EQ(UIResources::getActionQuickTip(key), text(t.quickTip)) << t.key;
    }
}
