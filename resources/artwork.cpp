/*
 * Gives the included XPM pictures the names declared in the header.
 */
#include "resources/artwork.h"

#include "resources/pictures/about.xpm"
#include "resources/pictures/icon.xpm"

namespace varlow {

const Xpm ApplicationIcon = IconXpm;
const Xpm AboutPicture = AboutXpm;

} // namespace varlow
