// Small facts and services of the machine.
#pragma once

#include <cstdint>
#include <filesystem>

namespace varlow {

// Milliseconds since the system started. It wraps, so only differences mean anything.
std::uint32_t TickCount();
std::uint64_t FreeMemoryBytes();
// From now on some tens of megabytes of freed memory stay with the program. Every undo step allocates and frees copies
// of the level, and on a large one getting those pages from the system anew would cost more than the edit itself.
void KeepFreedMemory();
void SystemBeep();
// Empty when it cannot be found out.
std::filesystem::path ProgramFileName();

} // namespace varlow
