// The program's icon and its title picture.
#pragma once

#include "platform/bitmap.h"

namespace varlow {

extern const Xpm ApplicationIcon;
// 480 x 240 pixels. Its lower right corner is kept calm for the About box's buttons.
extern const Xpm AboutPicture;

} // namespace varlow
