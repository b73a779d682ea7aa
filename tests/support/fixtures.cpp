/*
 * Gives each test an empty temporary folder to work in and resets the editor's global state around
 * it. The Test constructor enters the folder before it resets the globals; the destructor resets
 * them again, returns to the starting folder and deletes the temporary one. WindowTest starts an
 * application on top of that.
 */
#include "support/fixtures.h"

#include "core/help_context.h"
#include "core/level_lumps.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/texture_lists.h"
#include "core/undo.h"
#include "dialogs/episode_mission_dialog.h"
#include "edit/alignment.h"
#include "edit/map_view.h"
#include "editor/editor_memory.h"
#include "pictures/picture_control.h"
#include "shell/object_names.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace varlow::test {
namespace {

namespace fs = std::filesystem;

class EmptyApplication : public TApplication {
    std::unique_ptr<TFrameWindow> InitMainWindow() override
    {
        auto frame = std::make_unique<TFrameWindow>("Test");
        frame->SetClient(std::make_unique<TPlainWindow>());
        return frame;
    }
};

fs::path MakeTemporaryFolder()
{
    std::string pattern = fs::temp_directory_path() / "varlow-test-XXXXXX";
    return mkdtemp(pattern.data());
}

void ResetGlobals()
{
    ReleaseUndoStore();
    CloseLevel();
    FreeWallTextureList();
    FreeFlatList();
    CloseAllWads();
    CloseLog();
    ResetOptions();
    ResetMapView();
    ResetEditorMemory();
    AlignXInitialOffset = 0;
    ForgetObjectNames();
    ForgetLastLevelChoice();
    ResetPictureDefaults();
    SetStatusDisplay({});
}

} // namespace

Data ReadFile(const fs::path& path)
{
    // file_size throws for a missing file, so a wrong path ends the test instead of giving empty
    // data.
    Data data(fs::file_size(path));
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(data.data()), std::ssize(data));
    return data;
}

void WriteFile(const fs::path& path, std::span<const std::uint8_t> data)
{
    WriteFile(path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

void WriteFile(const fs::path& path, std::string_view text)
{
    std::ofstream file(path, std::ios::binary);
    EXPECT_TRUE(file.write(text.data(), std::ssize(text))) << path;
}

std::vector<std::string> FilesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

std::uint32_t Crc32(std::span<const std::uint8_t> data)
{
    // Starting from all ones and inverting at the end makes empty input give ~~0U, which is 0.
    std::uint32_t crc = ~0U;
    for (const std::uint8_t byte : data) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

Test::Test() : Folder(MakeTemporaryFolder())
{
    // StartFolder was initialised before this body, so it still holds the folder that the
    // destructor returns to.
    fs::current_path(Folder);
    ResetGlobals();
}

Test::~Test()
{
    EXPECT_EQ(HelpContextId, HelpTopic::Default) << "a help topic was left set";
    ResetGlobals();
    // The process must leave the folder before it is removed, or the next test could not read its
    // current folder.
    fs::current_path(StartFolder);
    fs::remove_all(Folder);
}

// App is destroyed before ~Test runs, so the application is gone when the globals are reset again.
WindowTest::WindowTest() : App(std::make_unique<EmptyApplication>())
{
    App->InitInstance();
    Driver::Settle();
}

} // namespace varlow::test
