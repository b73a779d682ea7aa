// The one reader and the one writer of little-endian fields.
#pragma once

#include "core/memory.h"
#include "core/name8.h"

#include <cstdint>
#include <span>

namespace varlow {

using Bytes = Block<std::uint8_t>;

// Never reads outside its data: a field that is not wholly there reads as zero and sets Failed for good.
class ByteReader {
public:
    // Any position may be given, also one outside the data.
    explicit ByteReader(std::span<const std::uint8_t> data, std::int64_t position = 0) : Data(data), Next(position) {}

    std::uint8_t UInt8();
    std::int16_t Int16();
    std::uint16_t UInt16();
    std::int32_t Int32();
    std::uint32_t UInt32();
    Name8 Name();
    // Empty when fewer bytes are left.
    std::span<const std::uint8_t> Take(std::int64_t count);
    void Skip(std::int64_t count) { Take(count); }

    std::int64_t Position() const { return Next; }
    std::int64_t Remaining() const;
    bool Failed() const { return Overrun; }

private:
    std::span<const std::uint8_t> Data;
    std::int64_t Next;
    bool Overrun = false;
};

class ByteWriter {
public:
    void Reserve(int size) { Written.Reserve(size); }

    // The low 16 bits, so it serves signed and unsigned words alike.
    void Int16(int value);
    void Int32(std::int32_t value);
    void Name(const Name8& name);
    void Append(std::span<const std::uint8_t> bytes);

    int Size() const { return Written.Count(); }
    std::span<const std::uint8_t> Data() const { return Written; }

private:
    Bytes Written;
};

} // namespace varlow
