// Small facts and services of the machine.
#pragma once

#include <cstdint>
#include <filesystem>

namespace varlow {

// Milliseconds since the system started. It wraps, so only differences mean anything.
std::uint32_t TickCount();
std::uint64_t FreeMemoryBytes();
void SystemBeep();
// Empty when it cannot be found out.
std::filesystem::path ProgramFileName();

} // namespace varlow
