/*
 * Loads each control from a global option when the dialog opens, and copies the controls back into
 * the same options on OK. Two tables tie numbers and switches to their controls, so the
 * constructor and CmOk walk the same rows. Texture names are edited in the copies held by Names,
 * which the pickers write to. The undo limit stands outside the tables because changing it empties
 * the undo store and may need the user's consent.
 */
#include "dialogs/preferences_dialog.h"

#include "core/messages.h"
#include "core/options.h"
#include "core/undo.h"
#include "dialogs/fields.h"
#include "resources/preferences.h"

namespace varlow {

using namespace Preferences;

namespace {

struct NumberOption {
    int& option;
    ControlId edit;
    NumberLimits limits;
};

// A row refers to the option itself, so a row added here is both shown and saved with no further
// code.
const NumberOption NumberOptions[] = {
    {OptDefaultFloorHeight, FloorCeiling::FloorHeight, HeightLimits},
    {OptDefaultCeilingHeight, FloorCeiling::CeilingHeight, HeightLimits},
    {OptBuildPriority, Priority, {{0, 1000}}},
    {OptSplitFactor, SplitFactor, {{1, 100}}},
};
constexpr NumberLimits MaxUndoLimits{{1, 100}, 5};

struct SwitchOption {
    ControlId box;
    bool& option;
};

const SwitchOption SwitchOptions[] = {
    {AdditiveBox, OptAdditiveSelBox},
    {Debug, OptDebug},
    {DrawLength, OptDrawLength},
    {Expert, OptExpert},
    {Quiet, OptQuiet},
    {Quieter, OptQuieter},
    {Select0, OptSelect0},
    {Controls3D, Opt3DControls},
    {InfoBar, OptInfoBar},
};

} // namespace

TPreferencesDialog::TPreferencesDialog(TWindow* parent, PreferencesHost& host)
    : TCenterDialog(parent, PreferencesTemplate),
      Host(host),
      WallPicker(*this, WallTextures, TextureNamePicker::Kind::Walls),
      FlatPicker(*this, FloorCeiling::Flats, TextureNamePicker::Kind::Flats)
{
    ShowName(WallPicker, UpperTexture, OptDefaultUpperTexture);
    ShowName(WallPicker, NormalTexture, OptDefaultWallTexture);
    ShowName(WallPicker, LowerTexture, OptDefaultLowerTexture);
    ShowName(FlatPicker, FloorCeiling::FloorTexture, OptDefaultFloorTexture);
    ShowName(FlatPicker, FloorCeiling::CeilingTexture, OptDefaultCeilingTexture);

    for (const auto& [option, edit, limits] : NumberOptions)
        ShowNumber({*this, edit}, option, limits);
    ShowNumber({*this, MaxUndo}, OptMaxUndo, MaxUndoLimits);
    for (const auto& [box, option] : SwitchOptions)
        TCheckBox(*this, box).SetChecked(option);
    // Not on the first control, a button that clears a name.
    TControl(*this, WallTextures).SetFocus();
}

void TPreferencesDialog::ShowName(TextureNamePicker& picker, const NameBoxIds& ids, std::string& option)
{
    // A std::map does not move its elements, so the reference given to the picker stays valid
    // while later names are added.
    Names[&option] = Name8(option);
    picker.Attach(ids, Names[&option]);
}

void TPreferencesDialog::CmOk()
{
    // Both tests come before the other options are written, so a refusal by either leaves the
    // options as they were and the dialog open.
    if (!CanClose() || !ApplyMaxUndo())
        return;

    // Kept before the loop below overwrites OptInfoBar. The host can only toggle the bar, so it
    // must be called just when the value changes.
    const bool hadInfoBar = OptInfoBar;
    for (const auto& [option, name] : Names)
        *option = name.Text();
    for (const NumberOption& number : NumberOptions)
        number.option = TEdit(*this, number.edit).Number();
    for (const auto& [box, option] : SwitchOptions)
        option = TCheckBox(*this, box).IsChecked();

    Host.Enable3DControls(Opt3DControls);
    if (OptInfoBar != hadInfoBar)
        Host.ToggleStatusBar();
    CloseWindow(IdOk);
}

// False when the user would rather keep the history.
bool TPreferencesDialog::ApplyMaxUndo()
{
    const TEdit edit(*this, MaxUndo);
    if (edit.Number() == OptMaxUndo)
        return true;

    if ((PeekUndoRecord() || PeekRedoRecord()) &&
        !AskYesNo("WARNING: Changing the maximum number of UNDO/REDO will free up current UNDO/REDO structure(s).\n"
                  "Are you sure you want to do this ?")) {
        // With the current limit back in the box, another OK passes the equality test above and
        // keeps the history.
        edit.SetNumber(OptMaxUndo);
        return false;
    }
    OptMaxUndo = edit.Number();
    ResetUndoStore();
    return true;
}

} // namespace varlow
