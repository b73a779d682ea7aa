#include "resources/preferences.h"

namespace varlow {

using namespace layout;
using namespace Preferences;

namespace {

Item NameList(ControlId id)
{
    return List{id}.FixedPitch().Wide(12).High(10);
}

} // namespace

// clang-format off
const DialogTemplate PreferencesTemplate{"Preferences", Column{
    Grid{2, {
        Group{"Default Wall textures", Row{
            Column{Form{{"Upper:", NameLeftOfList(UpperTexture)},
                        {"Normal:", NameLeftOfList(NormalTexture)},
                        {"Lower:", NameLeftOfList(LowerTexture)}},
                   Space{}},
            NameList(WallTextures)}},
        Group{"Default Floor/Ceiling", Row{
            Column{FloorCeiling::Fields(), Space{}},
            NameList(FloorCeiling::Flats)}},
        Group{"Options", Grid{3, {
            CheckBox{Expert, "Expert mode"},       CheckBox{InfoBar, "Info Bar"},          CheckBox{Quiet, "Quiet"},
            CheckBox{AdditiveBox, "Additive box"}, CheckBox{DrawLength, "LineDef length"}, CheckBox{Quieter, "Quiter"},
            CheckBox{Select0, "Select 0"},         CheckBox{Controls3D, "3D controls"},    CheckBox{Debug, "Debug"}}}},
        Row{Group{"Level builder", Column{
                Form{{"Priority:", Edit{Priority}.Wide(7)},
                     {"Split Factor:", Edit{SplitFactor}.Wide(7)}},
                Space{}}}.Stretch(),
            Group{"Undo", Column{Form{{"Max undo:", Edit{MaxUndo}.Wide(7)}}, Space{}}}.Stretch()}}},
    Buttons{Ok, Cancel}}};
// clang-format on

} // namespace varlow
