// The last thing that the program does, however it ends.
#pragma once

namespace varlow {

// Releases the level, the name lists and the WAD files and ends the log. A second call finds nothing left to do.
// It may show a message box, which an exit handler cannot: call it before a planned exit.
void ShutdownCleanup();

} // namespace varlow
