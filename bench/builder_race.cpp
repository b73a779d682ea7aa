// builder_race [-r REPEATS] [FOLDER]
// Rebuilds the levels of the Freedoom WADs and of the made-up shapes of level_shapes.h, and then has zdbsp build the
// same files, and prints the CPU time that each took. Each figure is the least of REPEATS runs (3 by default). The
// shapes are written into FOLDER and kept there, so that other builders can be tried on them; without FOLDER they go
// into a temporary folder.
#include "build/level_writer.h"
#include "core/level_lumps.h"
#include "core/level_records.h"
#include "core/options.h"
#include "level_names.h"
#include "level_shapes.h"
#include "platform/message_box.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace varlow::bench {
namespace {

namespace fs = std::filesystem;

// Each level is saved several times, and says the same each time.
Answer PrintBoxOnce(const MessageBox& box)
{
    static std::set<std::string> printed;
    if (printed.insert(box.text).second)
        std::cerr << box.text << '\n';
    return Answer::Ok;
}

double ProcessSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// Loads, rebuilds and saves every level of the WAD, as the editor would. Returns the CPU time, or nothing on a failure.
std::optional<double> RebuildAll(const fs::path& wad, const fs::path& saved)
{
    const double start = ProcessSeconds();
    LoadMainWad(wad);
    for (const std::string& level : AllLevels()) {
        CloseLevel();
        fs::remove(saved);
        if (!LoadLevelObjects(level))
            return std::nullopt;
        LevelGeometryChanged = true;
        if (!WriteLevelWad(saved, level))
            return std::nullopt;
    }
    const double seconds = ProcessSeconds() - start;
    CloseLevel();
    CloseAllWads();
    return seconds;
}

// The CPU time of the whole process, or nothing when it could not run or failed.
std::optional<double> RunZdbsp(const fs::path& wad, const fs::path& saved)
{
    const std::string input = wad.string();
    const std::string output = saved.string();
    std::vector<const char*> arguments{"zdbsp", "-q", "-t", "-R", "-o", output.c_str(), input.c_str(), nullptr};

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failure =
        posix_spawnp(&child, "zdbsp", &quiet, nullptr, const_cast<char* const*>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (failure != 0)
        return std::nullopt;

    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

template <class Run>
std::optional<double> Least(int repeats, Run run)
{
    std::optional<double> least;
    for (int repeat = 0; repeat < repeats; ++repeat) {
        const std::optional<double> seconds = run();
        if (!seconds)
            return std::nullopt;
        least = std::min(least.value_or(*seconds), *seconds);
    }
    return least;
}

struct Row {
    std::string shape;
    int lineDefs = 0;
    fs::path wad;
};

std::string Fixed(double value, int decimals)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

std::string Figure(std::optional<double> seconds)
{
    return seconds ? Fixed(*seconds, 3) : std::string("-");
}

// Where zdbsp is this quick, starting its process weighs too much to ask for half of its time.
constexpr double QuickZdbsp = 0.1;

int Race(const std::vector<Row>& rows, const fs::path& folder, int repeats)
{
    const fs::path saved = folder / "rebuilt.wad";
    bool zdbspRuns = true;
    bool allWithin = true;
    std::printf("%-30s %9s %9s %9s %7s\n", "Shape", "LineDefs", "Ours (s)", "zdbsp (s)", "Ratio");
    for (const Row& row : rows) {
        const std::optional<double> ours = Least(repeats, [&] { return RebuildAll(row.wad, saved); });
        if (!ours) {
            std::fprintf(stderr, "%s could not be rebuilt.\n", row.shape.c_str());
            return EXIT_FAILURE;
        }
        std::optional<double> theirs;
        if (zdbspRuns) {
            theirs = Least(repeats, [&] { return RunZdbsp(row.wad, saved); });
            zdbspRuns = theirs.has_value();
        }
        std::string ratio = "-";
        if (theirs) {
            const double limit = *theirs < QuickZdbsp ? 1.0 : 0.5;
            const bool within = *ours <= limit * *theirs;
            allWithin &= within;
            ratio = Fixed(*ours / *theirs, 2) + (within ? "" : " over");
        }
        std::printf("%-30s %9d %9s %9s %7s\n", row.shape.c_str(), row.lineDefs, Figure(ours).c_str(),
                    Figure(theirs).c_str(), ratio.c_str());
        std::fflush(stdout);
    }
    fs::remove(saved);
    if (!zdbspRuns)
        std::printf("\nzdbsp did not run, so only our times are shown. scripts/setup zdbsp installs it.\n");
    else
        std::printf("\nLimits: our time at most half of zdbsp's, or at most zdbsp's where it needs under %.1f s.%s\n",
                    QuickZdbsp, allWithin ? "" : " Some shapes are over.");
    return EXIT_SUCCESS;
}

int LineDefsOfAllLevels(const fs::path& wad)
{
    LoadMainWad(wad);
    int count = 0;
    for (const MasterDirEntry& entry : MasterDirectory) {
        if (IsLevelMarkerName(entry.name.Text()))
            count += LevelLumps(entry)[1].size / LineDefRecordSize;
    }
    CloseAllWads();
    return count;
}

} // namespace
} // namespace varlow::bench

int main(int argc, char** argv)
{
    using namespace varlow;
    using namespace varlow::bench;

    int repeats = 3;
    std::optional<fs::path> keptFolder;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "-r" && i + 1 < argc)
            repeats = std::max(1, std::atoi(argv[++i]));
        else if (!argument.starts_with('-') && !keptFolder)
            keptFolder = argument;
        else {
            std::cerr << "Usage: builder_race [-r REPEATS] [FOLDER]\n";
            return EXIT_FAILURE;
        }
    }
    const fs::path folder = keptFolder.value_or(fs::temp_directory_path() / "varlow-builder-race");
    fs::create_directories(folder);

    const MessageBoxRedirect printBoxes(PrintBoxOnce);
    OptExpert = true;
    OptQuieter = true;

    std::vector<Row> rows;
    for (const char* name : {"freedoom1.wad", "freedoom2.wad"}) {
        const fs::path wad = fs::path("/usr/share/games/doom") / name;
        if (fs::exists(wad))
            rows.push_back({std::string(name) + ", all levels", LineDefsOfAllLevels(wad), wad});
    }
    for (const LevelShape& shape : SyntheticShapes()) {
        std::string file(shape.name);
        std::ranges::replace(file, ' ', '-');
        const fs::path wad = folder / (file + ".wad");
        rows.push_back({std::string(shape.name), WriteShapeWad(shape, wad), wad});
    }

    const int result = Race(rows, folder, repeats);
    if (!keptFolder)
        fs::remove_all(folder);
    return result;
}
