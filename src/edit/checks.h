// The four checks of a level. Each shows its progress, reports its findings one at a time, and centres the map on the
// one at which the user stops. Each returns whether the map must be redrawn: after such a stop, or after a repair, even
// if the check was cancelled later.
#pragma once

namespace varlow {

// Every Sector has a closed boundary, and every side looks into the Sector that it names.
bool VerifyClosedSectors();
// LineDefs are sound, single and flagged to fit their sides, and no object is unused. Its repairs delete and renumber
// objects, and the editor can repaint between them: hold no object numbers across it.
bool VerifyCrossReferences();
// Sectors have flats and possible heights, and every wall that can be seen has a texture. It cannot be cancelled.
bool VerifyMissingTextures();
// Every flat and texture is in the game's lists.
bool VerifyTextureNames();

} // namespace varlow
