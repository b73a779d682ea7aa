// The frame that the level checks share: the hourglass, the progress dialog, and the reports. Once a check has ended,
// whether it was stopped or cancelled, whatever else it asks of the frame does nothing.
#pragma once

#include "core/dialog_support.h"
#include "core/level.h"
#include "core/messages.h"

#include <functional>
#include <string_view>

namespace varlow {

class Verification {
public:
    enum class Cancel { Heard, NotHeard };
    static constexpr int UsualStride = 16;

    explicit Verification(std::string_view logLine, Cancel cancel = Cancel::Heard);

    // A phase that examines the numbers below `count`, and shows its progress after every `stride` of them.
    void ForEach(std::string_view message, int count, const std::function<void(int)>& examine,
                 int stride = UsualStride);
    // A phase of a few long steps, which cannot be cancelled.
    void RunSteps(std::string_view message, int count, const std::function<void(int)>& step);

    // Returns whether the user goes on.
    bool Report(ObjectKind kind, int number, std::string_view problem);
    // For what would crash the game. It ends the check.
    void ReportFatal(ObjectKind kind, int number, std::string_view problem);

    // Returns whether the repair is to be made.
    bool OfferRepair(std::string_view question);
    void NoteRepair();

    bool NeedsRedraw() const { return Redraw; }

private:
    void StopAt(ObjectKind kind, int number);

    LongOperation Operation;
    TWorkDialog Progress;
    Cancel CancelButton;
    bool Ended = false;
    bool Redraw = false;
};

} // namespace varlow
