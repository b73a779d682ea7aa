// The keys that are not accelerators of a command.
#include "edit/map_view.h"
#include "editor/editor_client.h"
#include "editor/marks.h"
#include "editor/pointer_position.h"
#include "platform/message_box.h"

namespace varlow {

void TEditorClient::EvKeyDown(Key key)
{
    switch (key) {
    case Key::Escape:
        return QuitWithoutSaving();
    case Key::Left:
        return Scroller.ScrollBy(Axis::Horizontal, -1);
    case Key::Right:
        return Scroller.ScrollBy(Axis::Horizontal, 1);
    case Key::Up:
        return Scroller.ScrollBy(Axis::Vertical, -1);
    case Key::Down:
        return Scroller.ScrollBy(Axis::Vertical, 1);
    default:
        return;
    }
}

void TEditorClient::EvChar(char character)
{
    if (character == '+' || character == '-' || (character >= '0' && character <= '9'))
        ZoomAboutPointer(character);
    else if (character == 'c' && IsIdle())
        DrawOverlay([&](TMapDC& dc) { MarkSelection(dc, EditMode, std::exchange(Selected, {})); });
    else if (character == 'm' && IsIdle())
        SelectCurrentObject(true);
}

void TEditorClient::QuitWithoutSaving()
{
    const MessageBox question{"Quit editor", "You have made changes.\n\nAre you sure you want to quit the editor?",
                              BoxIcon::None, BoxButtons::YesNoDefaultNo};
    // While something else is in progress the key does nothing, and no question appears.
    if (!IsIdle() || ((LevelChanged || LevelGeometryChanged) && ShowMessageBox(question) != Answer::Yes))
        return;
    // Once the user has agreed to lose the changes, clear flags leave LevelSaver::OfferToSave
    // nothing to ask.
    LevelChanged = LevelGeometryChanged = false;
    CmQuit();
}

void TEditorClient::ZoomAboutPointer(char key)
{
    const MapPoint underPointer = PointerOnMap();
    const double oldScale = ZoomScale();
    if (key == '+')
        ZoomIn();
    else if (key == '-')
        ZoomOut();
    else
        SetZoomScale(1.0 / (key == '0' ? 10 : key - '0'));
    if (ZoomScale() == oldScale)
        return;
    // Keeps the same map point under the pointer. With the centre at 1000 and the pointer over
    // 1200, doubling the scale puts it over 1100, so the centre moves to 1000 + 1200 - 1100 =
    // 1100.
    SetMapOrigin(MapPoint{MapCentreX, MapCentreY} + underPointer - PointerOnMap());
    RefreshView();
}

} // namespace varlow
