/*
 * Times the work on whole WADs: building the main WAD against a plain copy of it, showing its
 * directory and its largest lump, merging a patch directory and loading a level. The benchmarks
 * run one after the other in one process and share MasterDirectory, so one that changes it has to
 * put it back. Files go to a scratch name that is removed when its benchmark ends.
 */
#include "bench_support.h"
#include "core/directory_merge.h"
#include "core/wad_export.h"
#include "dialogs/master_dialog.h"
#include "dialogs/view_entry_dialog.h"
#include "platform/application.h"

#include <QApplication>
#include <QComboBox>

#include <algorithm>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace varlow::bench {
namespace {

// Owns a file name, not an open file: whoever uses it creates the file, and the destructor deletes
// it. It cannot be copied, since the first copy to go would delete the file of the other. The
// process number keeps two runs apart, but within one process the name is the same for each
// object, so only one may live at a time.
class ScratchFile {
public:
    ScratchFile() = default;
    ~ScratchFile() { unlink(Name.c_str()); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string Name = std::filesystem::temp_directory_path() / Format("varlow-bench-%d.wad", getpid());
};

// Linux counts this in kilobytes. It is the highest value since the process began and never falls,
// so it includes what earlier benchmarks used.
long PeakMemoryKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The yardstick for BuildMainWad.
void PlainCopyOfMainWad(benchmark::State& state)
{
    const ScratchFile copy;
    std::vector<char> buffer(1 << 20);
    for ([[maybe_unused]] auto iteration : state) {
        const int in = open(MainWad.c_str(), O_RDONLY);
        const int out = creat(copy.Name.c_str(), S_IRUSR | S_IWUSR);
        // A file of 2.5 MiB takes reads of 1, 1 and 0.5 MiB, and a fourth that returns 0 and ends
        // the loop. A failed read returns -1 and ends it too.
        for (ssize_t count = 0; (count = read(in, buffer.data(), buffer.size())) > 0;) {
            if (write(out, buffer.data(), count) != count)
                state.SkipWithError("the copy could not be written");
        }
        // Without this the time could end with the data still in the system's cache.
        fsync(out);
        close(out);
        close(in);
    }
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(copy.Name));
}
BENCHMARK(PlainCopyOfMainWad)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every lump is written several times over, to show that memory does not grow with the file.
void BuildMainWad(benchmark::State& state)
{
    // The repeats are inserted from this copy, because a vector must not be given a range of
    // itself to insert. With 4 copies the loop runs three times.
    const std::vector<MasterDirEntry> entries = MasterDirectory;
    for (int copies = 1; copies < state.range(0); ++copies)
        MasterDirectory.insert(MasterDirectory.end(), entries.begin(), entries.end());

    const ScratchFile built;
    for ([[maybe_unused]] auto iteration : state)
        BuildWadFile(built.Name, WadType::Main);
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(built.Name));
    state.counters["PeakMemoryKb"] = static_cast<double>(PeakMemoryKb());
    MasterDirectory = entries;
}
BENCHMARK(BuildMainWad)->ArgName("copies")->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

void OpenMasterDirectoryList(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state) {
        TMasterDialog dialog(nullptr);
        dialog.Create();
        ProcessPendingMessages();
    }
}
BENCHMARK(OpenMasterDirectoryList)->Unit(benchmark::kMillisecond);

void OpenDumpOfLargestLump(benchmark::State& state)
{
    // Points into MasterDirectory, which therefore must not change before the last use below. The
    // directory must not be empty.
    const auto largest = std::ranges::max_element(MasterDirectory, {}, &MasterDirEntry::size);
    for ([[maybe_unused]] auto iteration : state) {
        TViewEntryDialog dialog(nullptr);
        dialog.Create();
        // The dialog's list is found among all widgets of the application. Setting its index does
        // not emit activated, which Qt keeps for a choice by the user, so the signal is sent by
        // hand.
        for (QWidget* widget : QApplication::allWidgets()) {
            if (auto* entries = qobject_cast<QComboBox*>(widget)) {
                entries->setCurrentIndex(static_cast<int>(largest - MasterDirectory.begin()));
                entries->activated(entries->currentIndex());
            }
        }
        ProcessPendingMessages();
    }
    state.counters["LumpBytes"] = largest->size;
}
BENCHMARK(OpenDumpOfLargestLump)->Unit(benchmark::kMillisecond);

void MergeLargePatchWad(benchmark::State& state)
{
    // Opening the main WAD gives a valid WadFile to start from, and only its directory is
    // replaced. The names L0, L1 and so on are all different, and even L99999 fits into eight
    // characters.
    WadFile patch = OpenWadFile(MainWad).value();
    patch.directory.entries.Clear();
    for (int number = 0; number < state.range(0); ++number)
        patch.directory.entries.Append({.name = Name8(Format("L%d", number))});
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(MergePatchWad(MasterDirectory, patch));
}
BENCHMARK(MergeLargePatchWad)->ArgName("entries")->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void LoadLevel(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state)
        OpenLevel(state);
}
BENCHMARK(LoadLevel)->Apply(OnSmallAndLargeLevel);

} // namespace
} // namespace varlow::bench
