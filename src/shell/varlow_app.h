// The application object: the start-up sequence, the help commands and the decision to quit.
#pragma once

#include "platform/application.h"
#include "platform/help_viewer.h"
#include "platform/input.h"
#include "resources/help_topics.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace varlow {

class VarlowApp final : public TApplication {
public:
    // The arguments are those after the program's name.
    explicit VarlowApp(std::vector<std::string> arguments);

    static VarlowApp& Instance();

    void InitInstance() override;
    bool CanClose() override;

    // `topic` counts only for HelpCommand::Context.
    void ShowHelp(HelpCommand command, HelpTopic topic = HelpTopic::Default);

private:
    std::unique_ptr<TFrameWindow> InitMainWindow() override;
    bool KEYBOARDPROC(const KeyEvent& event);

    void CmHelpContents();
    void CmHelpSearch();
    void CmHelpUsing();
    void CmHelpTutorial();
    void CmHelpAbout();

    std::vector<std::string> Arguments;
    std::filesystem::path HelpFilePath;
    HelpViewer Viewer;
    bool HelpUsed = false;
    std::optional<KeyboardHook> HelpHookHandle;
};

} // namespace varlow
