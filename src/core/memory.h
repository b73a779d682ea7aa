// Memory for the level's tables and other large blocks. Running out of it is fatal, so nobody tests for failure.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace varlow {

// Zero-filled. A size of 1024 bytes or more is raised to a multiple of 4096.
void* AllocMemory(std::size_t size);
void* ReallocMemory(void* block, std::size_t size);
void ReleaseMemory(void* block);
std::uint64_t GetAvailableMemory();

// An array of plain records that owns its memory, and has none while it is empty. It converts to std::span.
template <class Record>
class Block {
    static_assert(std::is_trivially_copyable_v<Record>);

public:
    Block() = default;
    explicit Block(int count) { Resize(count); }
    Block(const Block& other) : Block(other.Count()) { std::copy(other.begin(), other.end(), begin()); }
    Block(Block&& other) noexcept { swap(other); }
    Block& operator=(Block other) noexcept
    {
        swap(other);
        return *this;
    }
    ~Block() { ReleaseMemory(Records); }

    int Count() const { return Used; }
    bool Empty() const { return Used == 0; }

    Record& operator[](int index) { return Records[Checked(index)]; }
    const Record& operator[](int index) const { return Records[Checked(index)]; }
    Record* begin() { return Records; }
    Record* end() { return Records + Used; }
    const Record* begin() const { return Records; }
    const Record* end() const { return Records + Used; }

    // By value, because growing moves the records and `record` may be one of them.
    void Append(Record record)
    {
        if (Used == Capacity)
            Reserve(Capacity + Capacity / 2 + 1);
        Records[Used++] = record;
    }

    // New records are value-initialised.
    void Resize(int count)
    {
        if (count == 0)
            return Clear();
        Reserve(count);
        if (count > Used)
            std::fill(Records + Used, Records + count, Record{});
        Used = count;
    }

    // Makes room for so many records in all.
    void Reserve(int count)
    {
        if (count <= Capacity)
            return;
        const std::size_t size = sizeof(Record) * static_cast<std::size_t>(count);
        Records = static_cast<Record*>(Records ? ReallocMemory(Records, size) : AllocMemory(size));
        Capacity = count;
    }

    void Clear() { Block().swap(*this); }

    void swap(Block& other) noexcept
    {
        std::swap(Records, other.Records);
        std::swap(Used, other.Used);
        std::swap(Capacity, other.Capacity);
    }

    bool operator==(const Block& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

private:
    int Checked(int index) const
    {
        assert(index >= 0 && index < Used);
        return index;
    }

    Record* Records = nullptr;
    int Used = 0;
    int Capacity = 0;
};

} // namespace varlow
