// Asking for a lump by name. Each command that does proposes what was last typed for it, for as long as the program
// runs.
#pragma once

#include "core/master_directory.h"
#include "platform/window.h"

#include <string>

namespace varlow {

extern std::string SaveObjectName;
extern std::string InsertObjectName;
extern std::string ExtractObjectName;

void ForgetObjectNames();

// Proposes `name` and replaces it with what the user types. Returns the first entry of that name, whatever its case;
// null when the user cancels, or has been told that there is none.
const MasterDirEntry* AskForObject(TWindow& parent, std::string& name);

} // namespace varlow
