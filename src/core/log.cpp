/*
 * Appends text to a log file that the first write in debug mode opens and that stays open until
 * CloseLog. Each write clears LogEnded, so EndLog adds its closing line only once when called
 * twice in a row.
 */
#include "core/log.h"

#include "core/messages.h"
#include "core/options.h"
#include "platform/files.h"

#include <ctime>
#include <optional>

namespace varlow {

namespace {

constexpr const char* LogFileName = "VARLOW.LOG";

std::optional<AppendingFile> LogFile;
bool LogEnded = false;

std::string DateAndTime()
{
    const std::time_t now = std::time(nullptr);
    const std::string_view line = std::ctime(&now);
    // ctime ends its text with a newline, which would split the line.
    return std::string(line.substr(0, line.find('\n')));
}

} // namespace

void detail::WriteLog(std::string_view text, bool dated)
{
    LogEnded = false;
    if (!OptDebug)
        return;
    if (!LogFile)
        LogFile = AppendingFile::Open(LogFileName);
    if (!LogFile)
        return varlow::ShowNotification(NamesFiles, "Could not open log file \"%s\"", LogFileName);
    LogFile->Append((dated ? DateAndTime() : std::string()) + std::string(text));
}

void LogFatalError(std::string_view text)
{
    if (LogFile)
        WriteLog("\nProgram Error: *** %s ***\n", text);
}

void EndLog()
{
    if (!LogEnded)
        WriteLog(": The end!\n\n\n");
    CloseLog();
    // Has to follow CloseLog, which clears the flag.
    LogEnded = true;
}

void CloseLog()
{
    LogFile.reset();
    LogEnded = false;
}

} // namespace varlow
