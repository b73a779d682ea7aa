// The standard dialog that asks for one line of text.
#pragma once

#include "platform/controls.h"
#include "platform/dialog.h"

#include <optional>
#include <string>

namespace varlow {

class TInputDialog : public TDialog {
public:
    enum : ControlId { Input = 4090, Prompt = 4091 };

    struct Question {
        std::string caption;
        std::string prompt;
        std::string text;
        int textLimit = 0;
        std::optional<TRangeValidator> validator;
    };
    TInputDialog(TWindow* parent, const Question& question);

    // What was typed, to be read after Execute.
    TEdit Field() const { return {*this, Input}; }
};

} // namespace varlow
