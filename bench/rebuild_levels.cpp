// rebuild_levels MAIN_WAD OUT_DIR [LEVEL...]
// Saves the named levels of a main WAD, or all of them, each with a rebuild, as OUT_DIR/LEVEL.wad. It is for timing the
// map builders and for comparing what they write.
#include "build/level_writer.h"
#include "core/level_lumps.h"
#include "core/options.h"
#include "core/text.h"
#include "level_names.h"
#include "platform/message_box.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace varlow {
namespace {

Answer PrintBox(const MessageBox& box)
{
    std::cerr << box.text << '\n';
    return Answer::Ok;
}

bool Rebuild(const std::string& level, const std::filesystem::path& folder)
{
    CloseLevel();
    if (!IsLevelMarkerName(level) || !FindLumpEntry(level)) {
        std::cerr << "There is no level " << level << '\n';
        return false;
    }
    if (!LoadLevelObjects(level))
        return false;
    LevelGeometryChanged = true;
    return WriteLevelWad(folder / (level + ".wad"), level);
}

} // namespace
} // namespace varlow

int main(int argc, char** argv)
{
    using namespace varlow;

    if (argc < 3) {
        std::cerr << "Usage: rebuild_levels MAIN_WAD OUT_DIR [LEVEL...]\n";
        return EXIT_FAILURE;
    }
    const MessageBoxRedirect printBoxes(PrintBox);
    OptExpert = true;
    OptQuieter = true;
    LoadMainWad(argv[1]);

    bool allSaved = true;
    for (const std::string& level : argc > 3 ? std::vector<std::string>(argv + 3, argv + argc) : AllLevels())
        allSaved &= Rebuild(ToUpper(level), argv[2]);
    return allSaved ? EXIT_SUCCESS : EXIT_FAILURE;
}
