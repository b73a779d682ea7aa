#include "platform/application.h"

#include <QString>
#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>

namespace {

// The offscreen platform complains about every service that it lacks.
void PrintQtMessage(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& text)
{
    if (!text.startsWith("This plugin does not support") && !text.startsWith("QStandardPaths"))
        std::cerr << text.toStdString() << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");

    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" VARLOW_SOURCE_DIR "/tests/support/screen.json", 1);
    // The file dialogs would otherwise read and write the user's settings.
    setenv("XDG_CONFIG_HOME", "/dev/null", 1);
    qInstallMessageHandler(PrintQtMessage);
    const varlow::WindowSystem windowSystem;
    return RUN_ALL_TESTS();
}
