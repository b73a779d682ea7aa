/*
 * Sets up the benchmark program and runs what is registered with it. The options are parsed first,
 * then the platform, the answers to message boxes and the main WAD are put in place, and only then
 * do the benchmarks start. OpenLevel depends on that order, as it finds its level in the WAD that
 * main has loaded.
 */
#include "bench_support.h"

#include "core/level_lumps.h"
#include "core/options.h"
#include "core/text.h"
#include "platform/application.h"
#include "platform/message_box.h"
#include "platform/system.h"

#include <QString>

#include <cstdlib>
#include <iostream>

namespace varlow::bench {

std::string OpenLevel(const benchmark::State& state)
{
    std::string name = Format("MAP%02d", state.range(0));
    CloseLevel();
    LoadLevelObjects(name);
    return name;
}

void OnSmallAndLargeLevel(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("MAP")->Arg(1)->Arg(12)->Unit(benchmark::kMicrosecond);
}

} // namespace varlow::bench

namespace {

// Without a display the offscreen platform complains of every service that it lacks, among the timings.
void PrintQtMessage(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& text)
{
    if (!text.startsWith("This plugin does not support") && !text.startsWith("QStandardPaths"))
        std::cerr << text.toStdString() << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    using namespace varlow;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    // Set before the WindowSystem exists, because Qt picks its platform as the application object
    // starts. The last argument, 0, leaves a value from the environment in force.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qInstallMessageHandler(PrintQtMessage);
    KeepFreedMemory();
    const WindowSystem windowSystem;
    const MessageBoxRedirect answerYes(
        [](const MessageBox& box) { return box.buttons == BoxButtons::Ok ? Answer::Ok : Answer::Yes; });
    OptExpert = true;
    LoadMainWad(bench::MainWad);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
