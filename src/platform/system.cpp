#include "platform/system.h"

#include <chrono>
#include <fstream>
#include <limits>
#include <string>

#include <malloc.h>

namespace varlow {

std::uint32_t TickCount()
{
    using namespace std::chrono;
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::uint64_t FreeMemoryBytes()
{
    // Unlike sysinfo's free RAM, this counts the caches that the kernel would give up.
    std::ifstream memoryInfo("/proc/meminfo");
    std::string key;
    std::uint64_t kilobytes = 0;
    while (memoryInfo >> key >> kilobytes) {
        if (key == "MemAvailable:")
            return kilobytes * 1024;
        memoryInfo.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return 0;
}

void KeepFreedMemory()
{
#ifdef __GLIBC__
    constexpr int Megabyte = 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, 32 * Megabyte);
    // A larger block is returned to the system as soon as it is freed. No table of a level is that large.
    mallopt(M_MMAP_THRESHOLD, 4 * Megabyte);
#endif
}

std::filesystem::path ProgramFileName()
{
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored);
}

} // namespace varlow
