/*
 * Wraps the C heap so that callers never get null: a failed allocation ends in FatalError.
 */
#include "core/memory.h"

#include "core/messages.h"
#include "platform/system.h"

#include <cstdlib>

namespace varlow {

namespace {

constexpr std::size_t LargeBlockSize = 1024;
constexpr std::size_t PageSize = 4096;

// Never 0, for which the library may answer with null although nothing failed.
std::size_t RaisedSize(std::size_t size)
{
    if (size < LargeBlockSize)
        return std::max<std::size_t>(size, 1);
    // Rounds up to whole pages: 1024 becomes 4096 and 4097 becomes 8192. Near the largest size the
    // sum wraps round to a small number; max then keeps the size asked for.
    return std::max(size, (size + PageSize - 1) / PageSize * PageSize);
}

} // namespace

void* AllocMemory(std::size_t size)
{
    const std::size_t raised = RaisedSize(size);
    void* block = std::calloc(raised, 1);
    if (!block)
        FatalError("Out of memory (cannot allocate %lu bytes)", raised);
    return block;
}

void* ReallocMemory(void* block, std::size_t size)
{
    const std::size_t raised = RaisedSize(size);
    // Unlike AllocMemory, this leaves added bytes unset.
    void* resized = std::realloc(block, raised);
    if (!resized)
        FatalError("Out of memory! (cannot reallocate %lu bytes)", raised);
    return resized;
}

void ReleaseMemory(void* block)
{
    std::free(block);
}

std::uint64_t GetAvailableMemory()
{
    return FreeMemoryBytes();
}

} // namespace varlow
