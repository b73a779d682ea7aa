/*
 * Lays out the About box, with a button to close it and one for more information, and the version
 * dialog, whose build time has no text here.
 */
#include "resources/about_dialogs.h"

namespace varlow {

using namespace layout;

// clang-format off
const DialogTemplate AboutTemplate{"About Varlow", Column{
    Space{},
    Buttons{Close, Button{About::Info, "&Info"}}}};

const DialogTemplate VersionInfoTemplate{"Varlow version", Column{
    Static{VersionInfo::Version, "Version"}.Aligned(Align::Centre),
    Static{VersionInfo::Edition, "16-32"}.Aligned(Align::Centre),
    Static{VersionInfo::BuildTime}.Aligned(Align::Centre).Wide(34),
    Buttons{Close}}};
// clang-format on

} // namespace varlow
