/*
 * Runs the phases of a level check with a progress display, and turns what the check finds into
 * questions for the user. Phases, reports and repair offers share one flag: once a cancel, a
 * refusal to go on or a fatal report has set it, later ones do nothing, so a check can call them
 * in a row without testing in between.
 */
#include "edit/verification.h"

#include "core/log.h"
#include "edit/anchors.h"
#include "edit/prompts.h"
#include "platform/message_box.h"

namespace varlow {

namespace {

// Returns whether the user asked to stop.
bool ReportCheckFailure(bool fatal, std::string_view problem)
{
    const std::string_view ending = fatal ? "\n\nDOOM will crash if you play with this level !"
                                          : "\n\nDo you want to continue the verification process ?";
    // The fatal box has no No button, so the result is false for it; ReportFatal ignores it and
    // stops the check itself.
    return ShowMessageBox({.caption = "Verification failed",
                           .text = std::string(FirstCharacters(problem, MaxMessageLength)).append(ending),
                           .icon = BoxIcon::Exclamation,
                           .buttons = fatal ? BoxButtons::Ok : BoxButtons::YesNo}) == Answer::No;
}

} // namespace

Verification::Verification(std::string_view logLine, Cancel cancel) : CancelButton(cancel)
{
    WriteLog("%s", logLine);
}

void Verification::ForEach(std::string_view message, int count, const std::function<void(int)>& examine, int stride)
{
    if (Ended)
        return;
    Progress.BeginPhase(message, count - 1);
    for (int number = 0; number < count && !Ended; ++number) {
        // With a count of 40 and a stride of 16 this holds for 0, 16, 32 and 39. A cancel is
        // noticed at these numbers only, so a larger stride answers it later.
        if (number % stride == 0 || number == count - 1) {
            Progress.SetProgress(number);
            if (CancelButton == Cancel::Heard) {
                TimeSlice();
                Ended = Progress.Cancelled;
            }
        }
        // A cancel heard just above keeps this number from being examined.
        if (!Ended)
            examine(number);
    }
}

void Verification::RunSteps(std::string_view message, int count, const std::function<void(int)>& step)
{
    if (Ended)
        return;
    Progress.BeginPhase(message, count);
    for (int number = 0; number < count; ++number) {
        step(number);
        Progress.SetProgress(number + 1);
    }
}

bool Verification::Report(ObjectKind kind, int number, std::string_view problem)
{
    if (!Ended && ReportCheckFailure(false, problem))
        StopAt(kind, number);
    return !Ended;
}

void Verification::ReportFatal(ObjectKind kind, int number, std::string_view problem)
{
    if (Ended)
        return;
    ReportCheckFailure(true, problem);
    StopAt(kind, number);
}

bool Verification::OfferRepair(std::string_view question)
{
    if (Ended || !Confirm(question))
        return false;
    NoteRepair();
    return true;
}

void Verification::NoteRepair()
{
    LevelChanged = Redraw = true;
}

void Verification::StopAt(ObjectKind kind, int number)
{
    CentreOnObject(kind, number);
    Ended = Redraw = true;
}

} // namespace varlow
