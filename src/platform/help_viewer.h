// The window that shows a help file. It stays usable beside a modal dialog, and itself reports a missing file or topic.
#pragma once

#include <filesystem>
#include <memory>

namespace varlow {

enum class HelpCommand { Context, Index, HelpOnHelp, PartialKey, Quit };

class HelpViewer {
public:
    HelpViewer();
    ~HelpViewer();

    // `topic` counts only for HelpCommand::Context. False when the file or the topic is missing.
    bool Show(const std::filesystem::path& helpFile, HelpCommand command, int topic = 0);

private:
    struct State;
    std::unique_ptr<State> Viewer;
};

} // namespace varlow
