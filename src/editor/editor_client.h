// The editor window: the frame's client while a level is edited. It holds the edit mode, the current object and the
// selection, and turns the mouse, the keys and the commands into editing operations.
//
// Two things hold whenever the window could be painted, also under a message box: the current object and the selection
// are valid numbers of the mode, and the picture is either invalidated or the same as Paint would make it.
#pragma once

#include "core/help_context.h"
#include "edit/alignment.h"
#include "edit/geometry.h"
#include "edit/selection.h"
#include "editor/edit_scroller.h"
#include "editor/edited_level.h"
#include "editor/editor_host.h"
#include "editor/info_windows.h"
#include "editor/level_saver.h"
#include "editor/map_dc.h"
#include "platform/canvas_window.h"
#include "platform/timer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace varlow {

struct ShapeCommand;

// How many objects a command needs.
struct SelectionCount {
    int count = 0;
    bool exact = false;
};
constexpr SelectionCount Exactly(int count)
{
    return {count, true};
}
constexpr SelectionCount AtLeast(int count)
{
    return {count, false};
}

class TEditorClient final : public TCanvasWindow {
public:
    // The frame must show the editor's menu already.
    TEditorClient(EditorHost& host, std::unique_ptr<EditedLevel> level);

    // False when the editor has to stay open.
    bool QuerySaveOnClose();

    ObjectKind Mode() const { return EditMode; }
    int CurrentObject() const { return HighlightedObject; }
    const Selection& SelectedObjects() const { return Selected; }
    // Neither waiting for a click nor in the middle of a drag or a rubber box.
    bool IsIdle() const { return !Busy && Pointer == PointerState::Idle; }

private:
    enum class PointerState { Idle, BoxActive, BoxDrawn, DragPending, DragStarted };
    enum class When { Idle, NotBusy, Always };
    enum class Ending { Keep, Clear };

    using Action = std::function<void(TEditorClient*)>;

    static constexpr int ObjectNumberDigits = 5;

    // An undo label that MakeUndoLabel completes.
    struct Verb {
        std::string_view text;
    };
    struct SelectionCommand {
        HelpTopic topic;
        SelectionCount needs;
        std::variant<const char*, Verb> undoLabel;
        Ending ending = Ending::Keep; // Clear for an operation that deletes or renumbers objects
    };

    // A shape that waits for the click that places it.
    struct PendingShape {
        PendingShape(const ShapeCommand& command, HelpTopic helpTopic) : shape(command), topic(helpTopic) {}
        const ShapeCommand& shape;
        HelpTopicScope topic;
    };

    // editor_client.cpp: the state and its picture
    void Paint(TDC& dc) override;
    void EvSize() override;
    void DrawMarks(TMapDC& dc) const;
    void DrawSelectionBox(TMapDC& dc) const;
    void DrawMovingObjects(TMapDC& dc, bool wipe) const;
    void DrawOverlay(const std::function<void(TMapDC&)>& draw);
    void SetCurrentObject(int number);
    void SetEditMode(ObjectKind mode);
    void UpdateModeDisplay();
    void UpdateEditorMenu();
    void UpdateInfoDisplay();
    void UpdateEditorStatus();
    void RefreshEditor();
    void RefreshView();

    // pointer.cpp
    void EvMouseEnter(Point point) override;
    void EvMouseMove(const MouseEvent& event) override;
    void EvLButtonDown(const MouseEvent& event) override;
    void EvLButtonUp(const MouseEvent& event) override;
    void EvLButtonDblClk(const MouseEvent& event) override;
    void EvRButtonDown(const MouseEvent& event) override;
    bool TrackPointer(Point point);
    bool IsStillAClick(Point point) const;
    int ObjectToPress(const MouseEvent& event) const;
    void FollowPointer();
    void AutoScroll();
    void SelectCurrentObject(bool toggle);
    void StretchBox();
    void SelectInBox();

    // dragging.cpp
    void StartDrag();
    void ContinueDrag();
    void Drop();
    void MergeSelectedVertices();
    void MergeEndsOfSelectedLineDefs();

    // keyboard.cpp
    void EvKeyDown(Key key) override;
    void EvChar(char character) override;
    void QuitWithoutSaving();
    void ZoomAboutPointer(char key);

    // command_table.cpp
    void AddCommand(CommandId command, When when, const Action& action, Enabler enabler = {});
    void AddObjectCommands();
    void AddModeCommands();
    void AddViewCommands();
    void CeInfoLayout(CommandState& state, bool checked) const;

    // session_commands.cpp
    void CmSave();
    void CmSaveAs();
    void CmQuit();
    void CmPreferences();
    void CmStatistics();
    void CmMode(ObjectKind mode);
    void CmNextMode();
    void CmPrevMode();
    void CmPopupMiscMenu();
    void CmPopupInsertMenu();
    void CmPopupCheckMenu();
    void TrackPopupAtCenter(const Menu& popup);
    void CmHelpEditor();
    void CmHelpKeyboard();
    void CmHelpMouse();

    // selection_commands.cpp: the shape that editing commands share
    void UseCurrentAsSelection(const std::function<void()>& work);
    bool CheckSelectionCount(SelectionCount needs) const;
    void RunOnSelection(const SelectionCommand& command, const std::function<void(Selection&)>& operation);
    std::string MakeUndoLabel(std::string_view verb) const;
    Selection TakeSelection();

    // object_commands.cpp
    void CmEditObjects();
    void EditObjects();
    void CmDuplicateObjects();
    void CmRemoveObjects();
    void CmUndo();
    void CmRedo();
    void CmNextObject();
    void CmPrevObject();
    void CmJumpToObject();

    // add_object.cpp
    void CmAddObject();
    void AddLineDefsAlongSelection();
    void AddSectorOnSelection();
    void AddLineDefByNumbers();
    void AddObjectAtPointer();

    // compound_commands.cpp
    void CmFirstFreeTag();
    void CmRotateScale();
    void CmJoinLineDefsAtVertices();
    void CmFuseVertices();
    void CmDivideSector();
    void CmAddMidVertices();
    void CmDivideSectorAlongLineDefs();
    void CmJoinSectorsAcrossLineDefs();
    void CmReverseLineDefs();
    void CmSwapSideDefs();
    void CmAlignTextureYOffsets();
    void CmAlignX(const XAlignment& how);
    void CmBuildDoor();
    void CmBuildLift();
    void CmSpreadFloorHeights();
    void CmSpreadCeilingHeights();

    // check_commands.cpp
    void RunCheck(HelpTopic helpTopic, std::string_view undoLabel, const std::function<void()>& check);
    void CmVerifyClosedSectors();
    void CmVerifyCrossReferences();
    void CmVerifyMissingTextures();
    void CmVerifyTextureNames();

    // shape_commands.cpp
    void CmInsertRectangle();
    void CmInsertPolygon();
    void BeginShape(const ShapeCommand& shape);
    void PlaceShape();

    // view_commands.cpp
    void EvScroll(Axis axis, int position) override;
    void CmZoomIn();
    void CmZoomOut();
    void CmCenterMap();
    void CmSlowScroll();
    void CmIncreaseGrid();
    void CmDecreaseGrid();
    void CmSnapToGrid();
    void CmShowGrid();
    void CmShowInfoWindows();
    void CmShowToolBar();
    void CmShowInfoBar();
    void CmLayoutNow();
    void CmAutoLayout();
    void CmInfoLayout(InfoLayout layout);

    EditorHost& Host;
    std::unique_ptr<EditedLevel> Level;
    LevelSaver Saver{*this};
    TEditScroller Scroller{*this};
    Timer AutoScrollTimer{[this] { AutoScroll(); }};
    InfoWindows Info{*this};
    bool ShowInfoWindows = true;
    bool AutoLayout = true;

    ObjectKind EditMode = ObjectKind::Things;
    int HighlightedObject = NoObject;
    Selection Selected;

    PointerState Pointer = PointerState::Idle;
    Point PressPixel;
    MapPoint BoxStart; // where the left button went down, for a drag as well
    MapPoint BoxEnd;
    bool BoxAdds = false;
    Selection MovedLineDefs;
    std::optional<PendingShape> Busy;
};

} // namespace varlow
