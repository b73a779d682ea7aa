/*
 * Builds and takes apart little-endian fields byte by byte, so the byte order of the machine plays
 * no part. Each read goes through Take, which alone checks the bounds and moves the position, and
 * Int32 of the writer is two calls of Int16.
 */
#include "core/bytes.h"

#include <algorithm>
#include <iterator>

namespace varlow {

namespace {

constexpr int BitsPerByte = 8;

// An empty field, which is what a failed Take returns, gives 0. The bytes 34 12 give 0x34 | 0x12
// << 8 = 0x1234.
std::uint32_t LittleEndian(std::span<const std::uint8_t> field)
{
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < field.size(); ++index)
        value |= std::uint32_t{field[index]} << (index * BitsPerByte);
    return value;
}

} // namespace

std::uint8_t ByteReader::UInt8()
{
    return static_cast<std::uint8_t>(LittleEndian(Take(1)));
}

std::int16_t ByteReader::Int16()
{
    return static_cast<std::int16_t>(UInt16());
}

std::uint16_t ByteReader::UInt16()
{
    return static_cast<std::uint16_t>(LittleEndian(Take(2)));
}

std::int32_t ByteReader::Int32()
{
    return static_cast<std::int32_t>(UInt32());
}

std::uint32_t ByteReader::UInt32()
{
    return LittleEndian(Take(4));
}

Name8 ByteReader::Name()
{
    Name8 name;
    std::ranges::copy(Take(Name8::Length), name.bytes.begin());
    return name;
}

std::span<const std::uint8_t> ByteReader::Take(std::int64_t count)
{
    // A refused count leaves Next where it was, so a shorter read may still succeed afterwards.
    if (count < 0 || count > Remaining()) {
        Overrun = true;
        return {};
    }
    // Next may lie outside the data here, where subspan must not be called.
    if (count == 0)
        return {};
    Next += count;
    return Data.subspan(Next - count, count);
}

std::int64_t ByteReader::Remaining() const
{
    return Next < 0 ? 0 : std::max<std::int64_t>(std::ssize(Data) - Next, 0);
}

void ByteWriter::Int16(int value)
{
    Written.Append(static_cast<std::uint8_t>(value));
    Written.Append(static_cast<std::uint8_t>(value >> BitsPerByte));
}

void ByteWriter::Int32(std::int32_t value)
{
    // 0x12345678 is written as 78 56, then 34 12.
    Int16(value);
    Int16(value >> (2 * BitsPerByte));
}

void ByteWriter::Name(const Name8& name)
{
    for (const char character : name.bytes)
        Written.Append(static_cast<std::uint8_t>(character));
}

void ByteWriter::Append(std::span<const std::uint8_t> bytes)
{
    for (const std::uint8_t byte : bytes)
        Written.Append(byte);
}

} // namespace varlow
