// The dialog of the options that can change while the program runs.
#pragma once

#include "resources/floor_ceiling.h"

namespace varlow {

namespace Preferences {

enum : ControlId {
    Priority = 106,
    Debug = 107,
    Quiet = 108,
    Quieter = 109,
    Expert = 110,
    InfoBar = 111,
    AdditiveBox = 115,
    Select0 = 116,
    WallTextures = 120,
    SplitFactor = 121,
    Controls3D = 122,
    DrawLength = 123,
    MaxUndo = 126,
};
inline constexpr NameBoxIds UpperTexture{100, 112, 117};
inline constexpr NameBoxIds NormalTexture{102, 113, 118};
inline constexpr NameBoxIds LowerTexture{104, 114, 119};

} // namespace Preferences

extern const DialogTemplate PreferencesTemplate;

} // namespace varlow
