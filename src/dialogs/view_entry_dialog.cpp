/*
 * Shows an entry of the master directory as a hexadecimal dump whose lines are made on demand.
 * Choosing a name sets DumpedEntry and gives the list a line count and a callback; RowText then
 * reads and formats one line at a time. A failed read leaves its line blank and starts a timer,
 * which reports the error afterwards.
 */
#include "dialogs/view_entry_dialog.h"

#include "core/messages.h"

#include <algorithm>
#include <array>

namespace varlow {

namespace {

constexpr int BytesPerRow = 16;
// As many as six hexadecimal digits can address.
constexpr int MaxRows = 0x1000000 / BytesPerRow;

constexpr int FirstByteColumn = 9;
constexpr int ByteColumnWidth = 3;

std::vector<int> TabStops()
{
    std::vector<int> stops(BytesPerRow);
    for (int byte = 0; byte < BytesPerRow; ++byte)
        stops[byte] = FirstByteColumn + byte * ByteColumnWidth;
    stops.push_back(stops.back() + ByteColumnWidth + 1);
    return stops;
}

// Needs at most BytesPerRow bytes. Every line gets 17 tabs, one after the offset and one per byte
// or absent byte, so the text part starts at the last tab stop, 58, even in a short last row.
std::string DumpLine(int offset, std::span<const std::uint8_t> bytes)
{
    std::string line = Format("%06lX:\t", offset);
    for (const std::uint8_t byte : bytes)
        line += Format("%02X\t", byte);
    line.append(BytesPerRow - bytes.size(), '\t');
    for (const std::uint8_t byte : bytes)
        line += byte >= ' ' && byte <= '~' ? static_cast<char>(byte) : ' ';
    return line;
}

} // namespace

TViewEntryDialog::TViewEntryDialog(TWindow* parent)
    : TCenterDialog(parent, EntryDumpTemplate), ReadErrorReport([this] { ReportReadError(); })
{
    std::vector<std::string> names;
    names.reserve(MasterDirectory.size());
    // Directory order matters: EvEntrySelChange uses the chosen index directly on MasterDirectory.
    for (const MasterDirEntry& entry : MasterDirectory)
        names.emplace_back(entry.name.Text());
    Entries.SetLines(names);
    Entries.OnSelectionChange([this] { EvEntrySelChange(); });
    Dump.DisableSelection();
    Dump.SetTabStops(TabStops());
}

void TViewEntryDialog::EvEntrySelChange()
{
    const std::optional<int> selected = Entries.SelectedIndex();
    if (!selected)
        return Dump.SetLines({});

    // Set before SetLines, because RowText reads through it.
    DumpedEntry = &MasterDirectory[*selected];
    // Rounds up without adding to size, which could overflow: 40 bytes give 2 + 1 = 3 rows.
    const int rows = DumpedEntry->size / BytesPerRow + (DumpedEntry->size % BytesPerRow > 0 ? 1 : 0);
    Dump.SetLines(1 + std::min(rows, MaxRows), [this](int row) { return RowText(row); });
    if (rows > MaxRows) {
        ShowNotification("This entry is too big to be displayed entirely in the hexadecimal dump list box. "
                         "The list box is apparently limited to %ld items (offset %06lX).",
                         MaxRows, MaxRows * BytesPerRow);
    }
}

std::string TViewEntryDialog::RowText(int row)
{
    if (row == 0)
        return Format("Contents of entry %s (size = %ld bytes):", DumpedEntry->name.Text(), DumpedEntry->size);

    const int offset = (row - 1) * BytesPerRow;
    std::array<std::uint8_t, BytesPerRow> buffer{};
    // Row 3 of a 40-byte entry starts at offset 32 and takes the 8 bytes left.
    const auto bytes = std::span(buffer).first(std::min(BytesPerRow, DumpedEntry->size - offset));
    // The sum is made in 64 bits, as start and offset together can pass the range of int.
    if (DumpedEntry->file->stream.ReadAt(std::int64_t{DumpedEntry->start} + offset, bytes))
        return DumpLine(offset, bytes);
    ReadErrorReport.StartOnce({});
    return {};
}

// The dump is given up, so that no other row tries to read.
void TViewEntryDialog::ReportReadError()
{
    const WadFile& file = *DumpedEntry->file;
    Dump.SetLines({});
    ShowNotification(NamesFiles, "%s", ReadError(file).what());
}

} // namespace varlow
