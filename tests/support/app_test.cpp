/*
 * Starts the application for a test. Launch builds it and runs its start-up; Start first queues
 * the answers to the start-up dialogs, because these appear before Launch returns.
 */
#include "support/app_test.h"

#include "core/options.h"

namespace varlow::test {

void AppTest::Start(std::vector<std::string> arguments)
{
    // Kept as a copy, since a -config argument can point OptConfigFile elsewhere during Launch,
    // and the file made here must be the one removed.
    const std::filesystem::path configFile = OptConfigFile;
    const bool needsConfigFile = !exists(configFile);
    if (needsConfigFile)
        WriteFile(configFile, "");

    ExpectAboutBoxAndReminder();
    Launch(std::move(arguments));

    // Tests look at what the commands leave in the folder.
    if (needsConfigFile)
        remove(configFile);
}

void AppTest::Launch(std::vector<std::string> arguments)
{
    App.emplace(std::move(arguments));
    App->InitInstance();
    Driver::Settle();
}

void AppTest::ExpectAboutBoxAndReminder()
{
    for (const char* caption : {"About Varlow", "Funny message"})
        User.ExpectDialog(caption, [](const Window& dialog) { dialog.Click(IdOk); });
}

} // namespace varlow::test
