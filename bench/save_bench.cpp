// A save with a rebuild, with and without the progress dialog, which must not take longer than the save itself. Run
// with QT_QPA_PLATFORM=xcb to include a real window system.
#include "bench_support.h"
#include "build/level_writer.h"
#include "core/level_lumps.h"
#include "core/text.h"
#include "platform/application.h"

#include <filesystem>
#include <memory>

#include <unistd.h>

namespace varlow::bench {
namespace {

class EmptyApplication : public TApplication {
    std::unique_ptr<TFrameWindow> InitMainWindow() override { return std::make_unique<TFrameWindow>("Benchmark"); }
};

void SaveWithoutDialog(benchmark::State& state)
{
    // A folder of each run's own: two runs at once would take each other's files from under them.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / Format("varlow-save-bench-%d", getpid());
    std::filesystem::create_directory(folder);
    const std::string level = OpenLevel(state);
    for ([[maybe_unused]] const auto iteration : state) {
        LevelGeometryChanged = true;
        if (!WriteLevelWad(folder / "level.wad", level))
            state.SkipWithError("The level was not saved.");
    }
    LoadMainWad(MainWad);
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveWithoutDialog)->Apply(OnSmallAndLargeLevel);

// The dialog appears whenever there is a main window.
void SaveUnderProgressDialog(benchmark::State& state)
{
    EmptyApplication application;
    application.InitInstance();
    ProcessPendingMessages();
    SaveWithoutDialog(state);
}
BENCHMARK(SaveUnderProgressDialog)->Apply(OnSmallAndLargeLevel);

} // namespace
} // namespace varlow::bench
