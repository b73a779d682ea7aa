// A test of the whole program: the real application object under its real main window.
#pragma once

#include "shell/main_frame.h"
#include "shell/varlow_app.h"
#include "support/fixtures.h"

#include <optional>
#include <string>
#include <vector>

namespace varlow::test {

class AppTest : public Test {
protected:
    // Goes through the start-up and leaves the main window active. The configuration file is empty unless the test has
    // written one.
    void Start(std::vector<std::string> arguments = {"-w", Freedoom2});
    // The same with no help: the test scripts every window of the start-up.
    void Launch(std::vector<std::string> arguments);
    void ExpectAboutBoxAndReminder();

    static TMainFrame& Frame() { return MainFrame(); }

private:
    std::optional<VarlowApp> App;
};

} // namespace varlow::test
