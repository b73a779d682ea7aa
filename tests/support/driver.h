// Plays the user on the offscreen platform: sends real key and mouse events, and answers dialogs and message boxes from
// a script. A modal window that the script does not expect fails the test, and so does a step that is never reached.
// Nothing waits on a clock: the platform's timers fire only in ElapseTimers.
#pragma once

#include "platform/commands.h"
#include "platform/dialog_template.h"
#include "platform/geometry.h"
#include "platform/message_box.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace varlow::test {

struct Picture {
    Size size;
    std::vector<Rgb> pixels; // top row first

    Rgb At(Point point) const { return pixels.at(point.y * size.width + point.x); }
    bool operator==(const Picture&) const = default;
};

enum class MouseButton { Left, Right };

// A window on the screen, or a window inside one. Points are in its client area.
class Window {
public:
    struct State;
    explicit Window(std::shared_ptr<State> state) : Shown(std::move(state)) {}

    bool IsOpen() const;
    bool HasKeyboard() const;
    std::string Caption() const;
    Rect ScreenRect() const;
    // With the frame that the window manager puts round it.
    Rect FrameRect() const;
    void Resize(Size size) const;
    // As by its close box.
    void Close() const;
    void Minimise() const;
    void Restore() const;
    // The visible window inside this one that has this class name or caption.
    std::optional<Window> Child(const std::string& name) const;
    Picture Grab() const;
    // What the screen holds of it: what the program painted last, without letting it paint first.
    Picture OnScreen() const;
    Picture Icon() const;

    // Such as "F2", "Return", "Shift+Ins", "Num+4" or "G".
    void Press(const std::string& key) const;
    // Character by character.
    void Type(const std::string& text) const;

    void MoveMouse(Point point, Modifiers modifiers = {}) const;
    void PressMouse(Point point, Modifiers modifiers = {}, MouseButton button = MouseButton::Left) const;
    void ReleaseMouse(Point point, Modifiers modifiers = {}, MouseButton button = MouseButton::Left) const;
    // These move the pointer to the point first.
    void Click(Point point, Modifiers modifiers = {}, MouseButton button = MouseButton::Left) const;
    void DoubleClick(Point point) const;
    void Drag(Point from, Point to, Modifiers modifiers = {}) const;
    // Fires, once each, the timers that Qt's own widgets inside this window run, such as a held scroll bar's
    // repetition.
    void ElapseWidgetTimers() const;

    // The controls of a dialog.
    std::vector<ControlId> Controls() const;
    void Click(ControlId control) const;
    void DoubleClick(ControlId control) const;
    // Gives an edit the focus and types over its text.
    void Fill(ControlId edit, const std::string& text) const;
    // Clicks a line of a list, or chooses one in a combo box.
    void Choose(ControlId list, int line) const;
    void DoubleClickLine(ControlId list, int line) const;
    void Slide(ControlId slider, int position) const;
    std::string Text(ControlId control) const;
    int LineCount(ControlId list) const;
    std::string Line(ControlId list, int line) const;
    std::vector<std::string> Lines(ControlId list) const;
    // The selected line of a list or -1, the position of a slider, the percentage of a gauge.
    int Value(ControlId control) const;
    bool IsEdit(ControlId control) const;
    bool IsList(ControlId control) const;
    bool IsChecked(ControlId control) const;
    bool IsEnabled(ControlId control) const;
    bool IsVisible(ControlId control) const;
    // Visible, and cut off neither by the window's edge nor by a part of it that scrolls.
    bool IsInView(ControlId control) const;
    bool HasFocus(ControlId control) const;

private:
    std::shared_ptr<State> Shown;
};

struct MenuEntry {
    CommandId command = 0;
    std::string text;
    bool enabled = false;
    bool checked = false;
};

class Driver {
public:
    Driver();
    ~Driver();

    // The script: modal windows, in the order in which they will open. One that a dialog's own steps bring up comes
    // after that dialog. `text` is a part of the box's text.
    void ExpectBox(const std::string& text, Answer answer = Answer::Ok);
    // The steps must close the dialog.
    void ExpectDialog(const std::string& caption, std::function<void(const Window&)> steps);
    // Types the name and confirms it, or cancels. The question before overwriting is a box of its own.
    void ExpectFileDialog(std::optional<std::filesystem::path> choice);
    // Shows every file of the folder, and gives the check the type that the dialog shows for each, by name. Cancels.
    void ExpectFileDialogListing(std::filesystem::path folder,
                                 std::function<void(const std::map<std::string, std::string>&)> check);
    // Take over what the script does not expect.
    void OnOtherBoxes(std::function<Answer(const MessageBox&)> answer);
    void OnOtherDialogs(std::function<void(const Window&)> steps);
    void OnOtherFileDialogs(std::function<std::optional<std::filesystem::path>()> choose);
    // For acting in the middle of a long operation: tries the step whenever the program dispatches its messages, until
    // it returns true.
    void OnDispatch(std::function<bool()> step);

    // Every message box so far, and what the last file dialog proposed.
    const std::vector<MessageBox>& Boxes() const;
    std::filesystem::path ProposedFileName() const;

    // Runs an action that must end in FatalError, and returns the error's text instead of ending the program. Other
    // boxes are only added to Boxes.
    std::string CatchFatalError(const std::function<void()>& action);

    Window Main() const;
    // The main window's client.
    Window Client() const;
    // The visible top-level window with this caption or class name.
    std::optional<Window> Find(const std::string& name) const;

    // The items of the open popup menu if there is one, else of the menu bar, submenus included.
    std::vector<MenuEntry> MenuEntries() const;
    void HighlightMenuItem(CommandId command) const;
    void ChooseMenuItem(CommandId command) const;
    // Clicks the title of a menu of the menu bar, such as "&Edit".
    void ClickMenuTitle(const std::string& title) const;
    bool IsPopupOpen() const;
    void CloseMenus() const;

    std::vector<MenuEntry> ToolButtons() const;
    void HoverToolButton(CommandId command) const;
    // Leaves the active window as it is.
    void HoverToolButtonInBackground(CommandId command) const;
    void ClickToolButton(CommandId command) const;

    // Fires, once each, the running timers whose period is no longer than this.
    void ElapseTimers(std::chrono::milliseconds time) const;
    // Dispatches everything that is queued. Every action above ends with it.
    static void Settle();

private:
    struct State;
    std::unique_ptr<State> Script;
};

} // namespace varlow::test
