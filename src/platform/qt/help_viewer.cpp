/*
 * Shows sections of a help file in one window that is kept between calls. Show reads the file when
 * there is no window yet or another file is asked for, has SectionFor turn the command into a
 * section number, and passes that to the window. Failures go through State::Report and make Show
 * return false.
 */
#include "platform/help_viewer.h"

#include "platform/help_file.h"
#include "platform/message_box.h"
#include "platform/qt/help_window.h"

#include <QScopedValueRollback>

namespace varlow {

namespace {

std::optional<int> SectionFor(const HelpFile& file, HelpCommand command, int topic)
{
    switch (command) {
    case HelpCommand::Context:
        return file.FindTopic(topic);
    case HelpCommand::HelpOnHelp:
        return file.FindAnchor("using-help");
    // PartialKey gets section 0 too, which only keeps Show from reporting a missing topic;
    // OpenSearch does not take the number.
    default:
        return 0;
    }
}

} // namespace

struct HelpViewer::State {
    std::filesystem::path fileName; // of the file in the window
    std::unique_ptr<HelpWindow> window;
    bool reporting = false;

    void Report(const std::string& problem)
    {
        // F1 works in the message box too, and a held key would pile them up.
        if (reporting)
            return;
        const QScopedValueRollback whileShown(reporting, true);
        ShowMessageBox({.caption = "Varlow Help", .text = problem, .icon = BoxIcon::Exclamation});
    }
};

HelpViewer::HelpViewer() : Viewer(std::make_unique<State>()) {}

HelpViewer::~HelpViewer() = default;

bool HelpViewer::Show(const std::filesystem::path& helpFile, HelpCommand command, int topic)
{
    if (command == HelpCommand::Quit) {
        if (Viewer->window)
            Viewer->window->close();
        return true;
    }

    // A closed window still exists, so asking for the same file again reuses it. The name changes
    // only after a successful read, so a failed one leaves the old window and its name paired.
    if (!Viewer->window || Viewer->fileName != helpFile) {
        std::optional<HelpFile> file = HelpFile::Read(helpFile);
        if (!file) {
            Viewer->Report("Cannot read the help file \"" + helpFile.string() + "\".");
            return false;
        }
        Viewer->window = std::make_unique<HelpWindow>(std::move(*file));
        Viewer->fileName = helpFile;
    }

    const std::optional<int> section = SectionFor(Viewer->window->Contents(), command, topic);
    if (!section) {
        Viewer->Report("The help file \"" + helpFile.string() + "\" has no section on this topic.");
        return false;
    }
    if (command == HelpCommand::PartialKey)
        Viewer->window->OpenSearch();
    else
        Viewer->window->OpenSection(*section);
    return true;
}

} // namespace varlow
