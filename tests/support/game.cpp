/*
 * Has chocolate-doom play a generated demo through a level and judges the result by what the game
 * prints. GamePlays writes the demo into a fresh home folder, runs a shell command there with the
 * output sent to a file, reads that file and deletes the home.
 */
#include "support/game.h"

#include "core/text.h"
#include "support/fixtures.h"

#include <cstdlib>
#include <string>

namespace varlow::test {
namespace {

namespace fs = std::filesystem;

// Both the length of the demo and the count that GamePlays looks for in the output, so the two
// stay equal.
constexpr int DemoTics = 350;

Data WalkingDemo(std::string_view levelName)
{
    constexpr std::uint8_t Version = 109, Skill = 2, EndMark = 128;
    constexpr std::uint8_t Run = 50, Turn = 3, Fire = 1, Use = 2;

    const bool inEpisode = levelName.starts_with('E');
    // E1M3 gives episode 1 and map 3; MAP12 gives episode 1 and map 12. In both forms the map
    // number starts at index 3, and stoi throws if no digit is there.
    const auto episode = static_cast<std::uint8_t>(inEpisode ? levelName[1] - '0' : 1);
    const auto map = static_cast<std::uint8_t>(std::stoi(std::string(levelName.substr(3))));
    Data demo{Version, Skill, episode, map, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    for (int tic = 0; tic < DemoTics; ++tic) {
        // The last 25 tics of every 70 turn, so the 350 tics hold five rounds of running straight
        // and then turning.
        const bool turning = tic % 70 >= 45;
        demo.insert(demo.end(), {Run, 0, turning ? Turn : std::uint8_t{0}, tic % 10 == 0 ? Use : Fire});
    }
    demo.push_back(EndMark);
    return demo;
}

// Single quotes keep the shell from reading anything inside them, so a quote in the path has to
// close the word, add an escaped quote and reopen it. The path is made absolute because the
// command changes folder before it uses it.
std::string ShellWord(const fs::path& path)
{
    std::string word = "'";
    for (const char character : fs::absolute(path).string())
        word += character == '\'' ? std::string("'\\''") : std::string(1, character);
    return word + "'";
}

} // namespace

testing::AssertionResult GamePlays(std::string_view levelName, const fs::path& mainWad,
                                   const std::vector<fs::path>& patchWads)
{
    // The game gets a home of its own, for its settings and saved games.
    std::string homeName = fs::temp_directory_path() / "varlow-game-XXXXXX";
    if (!mkdtemp(homeName.data()))
        return testing::AssertionFailure() << "cannot create " << homeName;
    const fs::path home = homeName;
    WriteFile(home / "walk.lmp", WalkingDemo(levelName));

    std::string command = Format("cd %s && HOME=$PWD XDG_DATA_HOME=$PWD SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "
                                 "timeout 120 /usr/games/chocolate-doom -nosound -nogui -noblit -timedemo walk.lmp "
                                 "-iwad %s -file",
                                 ShellWord(home), ShellWord(mainWad));
    for (const fs::path& patchWad : patchWads)
        command += " " + ShellWord(patchWad);
    // The exit code tells nothing: the game reports even the timing as an error.
    const int status = std::system((command + " >output 2>&1").c_str());

    // The output lies inside the home folder, so it must be read before the folder is removed.
    const Data printed = ReadFile(home / "output");
    const std::string output(printed.begin(), printed.end());
    fs::remove_all(home);
    // The game goes on without a patch WAD that it cannot open.
    if (output.find(Format("timed %d gametics", DemoTics)) == std::string::npos ||
        output.find("couldn't open") != std::string::npos)
        return testing::AssertionFailure() << "the game ended with status " << status << ":\n" << output;
    return testing::AssertionSuccess();
}

} // namespace varlow::test
