/*
 * Builds the preferences dialog as two rows above the Ok and Cancel buttons: default names in the
 * upper one, options and number settings in the lower. One list of wall textures serves the three
 * name fields on its left, and one list of flats the floor and ceiling fields. The controls take
 * their numbers from both Preferences and FloorCeiling, so a number added to one set must not
 * occur in the other.
 */
#include "resources/preferences.h"

namespace varlow {

using namespace layout;
using namespace Preferences;

namespace {

// Both lists get their size here, so the two groups of the upper row stay alike.
Item NameList(ControlId id)
{
    return List{id}.FixedPitch().Wide(12).High(12).Stretch();
}

} // namespace

// clang-format off
const DialogTemplate PreferencesTemplate{"Preferences", Column{
    Row{Group{"Default Wall textures", Row{
            Column{Form{{"Upper:", NameLeftOfList(UpperTexture)},
                        {"Normal:", NameLeftOfList(NormalTexture)},
                        {"Lower:", NameLeftOfList(LowerTexture)}},
                   Space{}},
            NameList(WallTextures)}}.Stretch(),
        Group{"Default Floor/Ceiling", Row{
            Column{FloorCeiling::Fields(), Space{}},
            NameList(FloorCeiling::Flats)}}.Stretch()}.Stretch(),
    Row{Group{"Options", Row{
            Column{CheckBox{Expert, "Expert mode"},
                   CheckBox{AdditiveBox, "Additive box"},
                   CheckBox{Select0, "Select 0"}},
            Column{CheckBox{InfoBar, "Info Bar"},
                   CheckBox{DrawLength, "LineDef length"},
                   CheckBox{Controls3D, "3D controls"}},
            Column{CheckBox{Quiet, "Quiet"},
                   CheckBox{Quieter, "Quiter"},
                   CheckBox{Debug, "Debug"}}}}.Stretch(),
        Group{"Level builder", Column{
            Form{{"Priority:", Edit{Priority}},
                 {"Split Factor:", Edit{SplitFactor}}},
            Space{}}},
        Group{"Undo", Column{Form{{"Max undo:", Edit{MaxUndo}}}, Space{}}}},
    Buttons{Ok, Cancel}}};
// clang-format on

} // namespace varlow
