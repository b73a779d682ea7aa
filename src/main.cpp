/*
 * Prepares the process, runs the application on the command-line arguments and returns its exit
 * code after the cleanup.
 */
#include "core/shutdown.h"
#include "platform/application.h"
#include "platform/files.h"
#include "platform/system.h"
#include "shell/varlow_app.h"

#include <algorithm>

namespace varlow {
namespace {

int OwlMain(int argc, char** argv)
{
    KeepFreedMemory();
    RaiseOpenFileLimit();
    // Declared before the application runs, so it outlives both the run and ShutdownCleanup.
    const WindowSystem windowSystem;
    // Skips the program name; with an argc of 0 the range is empty.
    const int exitCode = VarlowApp({argv + std::min(argc, 1), argv + argc}).Run();
    ShutdownCleanup();
    return exitCode;
}

} // namespace
} // namespace varlow

int main(int argc, char** argv)
{
    return varlow::OwlMain(argc, argv);
}
