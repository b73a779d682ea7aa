#include "core/log.h"

#include "core/messages.h"
#include "core/options.h"

#include <ctime>
#include <fstream>

namespace varlow {

namespace {

constexpr const char* LogFileName = "VARLOW.LOG";

std::ofstream LogFile;
bool LogEnded = false;

std::string DateAndTime()
{
    const std::time_t now = std::time(nullptr);
    const std::string_view line = std::ctime(&now);
    return std::string(line.substr(0, line.find('\n')));
}

} // namespace

void detail::WriteLog(std::string_view text, bool dated)
{
    LogEnded = false;
    if (!OptDebug)
        return;
    if (!LogFile.is_open())
        LogFile.open(LogFileName, std::ios::app);
    if (!LogFile.is_open())
        return varlow::ShowNotification(NamesFiles, "Could not open log file \"%s\"", LogFileName);
    if (dated)
        LogFile << DateAndTime();
    LogFile << text << std::flush;
}

void LogFatalError(std::string_view text)
{
    if (LogFile.is_open())
        WriteLog("\nProgram Error: *** %s ***\n", text);
}

void EndLog()
{
    if (!LogEnded)
        WriteLog(": The end!\n\n\n");
    CloseLog();
    LogEnded = true;
}

void CloseLog()
{
    LogFile = {};
    LogEnded = false;
}

} // namespace varlow
