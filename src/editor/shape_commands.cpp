// The standard shapes: a dialog asks for the size, and then the editor is Busy until a click gives the place.
#include "core/messages.h"
#include "core/undo.h"
#include "dialogs/input2_dialog.h"
#include "edit/shapes.h"
#include "editor/editor_client.h"
#include "editor/editor_memory.h"
#include "editor/pointer_position.h"

namespace varlow {

// Describes one shape as data, so that BeginShape and PlaceShape serve them all. A new shape needs
// a constant of this type and a command that passes it to BeginShape.
struct ShapeCommand {
    struct Number {
        // A pointer to member, which names the field of Remembered that supplies the number
        // offered by the dialog and receives the one entered.
        int EditorMemory::*remembered;
        TRangeValidator range;
    };

    HelpTopic topic;
    std::string_view caption;
    std::string_view prompt;
    Number first;
    Number second;
    std::string_view clickPrompt;
    std::string_view undoLabel;
    // Receives the two numbers in the order of the dialog's fields: width and height for a
    // rectangle, sides and radius for a polygon.
    void (*insert)(MapPoint centre, int first, int second);
};

namespace {

constexpr TRangeValidator Lengths{8, 2000};

constexpr ShapeCommand Rectangle{
    .topic = HelpTopic::InsertRectangle,
    .caption = "New rectangle size",
    .prompt = "Enter Width and Height of new Rectangle:",
    .first = {&EditorMemory::LastRectangleWidth, Lengths},
    .second = {&EditorMemory::LastRectangleHeight, Lengths},
    .clickPrompt = "Click left mouse button to insert rectangle...",
    .undoLabel = "Insert rectangle",
    .insert = InsertRectangle,
};

constexpr ShapeCommand Polygon{
    .topic = HelpTopic::InsertPolygon,
    .caption = "New polygon size",
    .prompt = "Enter number of sides and radius of new polygon:",
    .first = {&EditorMemory::LastPolygonSides, {3, 32}},
    .second = {&EditorMemory::LastPolygonRadius, Lengths},
    .clickPrompt = "Click left mouse button to insert polygon...",
    .undoLabel = "Insert polygon",
    .insert = InsertPolygon,
};

// The fields open with the sizes used last. Both are written back only when the dialog is
// accepted, so cancelling changes nothing.
bool AskForSize(TWindow* parent, const ShapeCommand& shape)
{
    const HelpTopicScope topic(shape.topic);
    const auto field = [](const ShapeCommand::Number& number) {
        constexpr int Digits = 6;
        return TInput2Dialog::Field{Format("%d", Remembered.*number.remembered), Digits, number.range};
    };
    TInput2Dialog dialog(parent, shape.caption, shape.prompt, field(shape.first), field(shape.second));
    if (!dialog.Execute())
        return false;
    Remembered.*shape.first.remembered = dialog.First().Number();
    Remembered.*shape.second.remembered = dialog.Second().Number();
    return true;
}

} // namespace

void TEditorClient::CmInsertRectangle()
{
    BeginShape(Rectangle);
}

void TEditorClient::CmInsertPolygon()
{
    BeginShape(Polygon);
}

void TEditorClient::BeginShape(const ShapeCommand& shape)
{
    if (!AskForSize(this, shape))
        return;
    // From here on a left press goes to PlaceShape instead of selecting, because EvLButtonDown
    // looks at Busy first. The pointer stays confined until then.
    Busy.emplace(shape, shape.topic);
    UpdateInfoDisplay();
    SetCursor(Cursor::Cross);
    ConfinePointer(true);
    SetStatusText("%s", shape.clickPrompt);
}

void TEditorClient::PlaceShape()
{
    const ShapeCommand& shape = Busy->shape;
    // The waiting state ends before the shape is inserted: Busy, the timer, the confinement and
    // the cursor are all put back, so the updates below see an editor that is no longer waiting.
    Busy.reset();
    AutoScrollTimer.Stop();
    ConfinePointer(false);
    SetCursor(Cursor::Arrow);
    {
        // The inner block ends the undo step and the help topic before the display is refreshed.
        const HelpTopicScope topic(shape.topic);
        const UndoStep step(shape.undoLabel);
        // The sizes come from Remembered, where AskForSize stored them. The centre is the place of
        // the click, since EvLButtonDown tracks the pointer before it calls this.
        shape.insert(PointerOnMap(), Remembered.*shape.first.remembered, Remembered.*shape.second.remembered);
    }
    UpdateInfoDisplay();
    RefreshEditor();
}

} // namespace varlow
