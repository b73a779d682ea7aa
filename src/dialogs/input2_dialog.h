// Asks for two numbers at once. It ends with OK only when both are in their ranges.
#pragma once

#include "core/dialog_support.h"
#include "platform/controls.h"

#include <string>
#include <string_view>

namespace varlow {

class TInput2Dialog final : public TCenterDialog {
public:
    struct Field {
        std::string text;
        int textLimit = 0;
        TRangeValidator validator;
    };
    TInput2Dialog(TWindow* parent, std::string_view title, std::string_view prompt, const Field& first,
                  const Field& second);

    // What was typed, to be read after Execute.
    TEdit First() const;
    TEdit Second() const;
};

} // namespace varlow
