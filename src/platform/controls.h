// Handles to the controls of a dialog. They are cheap to make and to copy, and valid as long as the dialog.
// An On... function is called for what the user does, never for what the program sets.
#pragma once

#include "platform/dialog_template.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varlow {

class TDialog;

class TControl {
public:
    TControl(const TDialog& dialog, ControlId id) : Dialog(&dialog), Id(id) {}

    void Enable(bool enable) const;
    void Show(bool visible = true) const;
    // Without this, a dialog opens with the focus on its first control.
    void SetFocus() const;

protected:
    const TDialog* Dialog;
    ControlId Id;
};

class TStatic : public TControl {
public:
    using TControl::TControl;

    void SetText(std::string_view text) const;
    void OnClick(std::function<void()> handler) const;
    void OnDoubleClick(std::function<void()> handler) const;
};

struct TRangeValidator {
    int min = 0;
    int max = 0;
    std::optional<int> tolerated; // passes even when it is outside the range
};

class TEdit : public TControl {
public:
    using TControl::TControl;

    std::string Text() const;
    void SetText(std::string_view text) const;
    // The leading decimal number of the text, or 0.
    int Number() const;
    void SetNumber(int number) const;

    // For what is typed. A longer text that the program sets afterwards raises the limit rather than being cut.
    void SetTextLimit(int characters) const;
    // From now on only digits and signs can be typed, and TDialog::CanClose refuses a number outside the range.
    void SetValidator(TRangeValidator range) const;
    // The validator's test, without its message.
    bool IsValid() const;

    void OnFocusLost(std::function<void()> handler) const;
};

class TButton : public TControl {
public:
    using TControl::TControl;

    void SetCaption(std::string_view caption) const;
    void OnClick(std::function<void()> handler) const;
};

class TCheckBox : public TButton {
public:
    using TButton::TButton;

    bool IsChecked() const;
    void SetChecked(bool checked) const;
};
using TRadioButton = TCheckBox;

class TListBox : public TControl {
public:
    using TControl::TControl;

    // Both replace all lines and leave none selected. The second asks for a line only when it is shown.
    void SetLines(std::vector<std::string> lines) const;
    void SetLines(int count, std::function<std::string(int)> lineAt) const;
    // Where the text goes on after each tab of a line, in widths of a digit. A text that would run into the next
    // column is shown without its middle.
    void SetTabStops(std::vector<int> stops) const;
    // For a list that is only read: no line is ever marked, and the keys scroll.
    void DisableSelection() const;

    std::optional<int> SelectedIndex() const;
    // Also scrolls the line into view.
    void Select(int index) const;

    void OnSelectionChange(std::function<void()> handler) const;
    void OnDoubleClick(std::function<void()> handler) const;
};

class TComboBox : public TControl {
public:
    using TControl::TControl;

    // Leaves none selected.
    void SetLines(const std::vector<std::string>& lines) const;
    std::optional<int> SelectedIndex() const;
    void OnSelectionChange(std::function<void()> handler) const;
};

class TGauge : public TControl {
public:
    using TControl::TControl;

    // Limited to 0..100. It paints nothing by itself, so follow it with TWindow::UpdateWindow in a long operation.
    void SetPercent(int percent) const;
};

class TVSlider : public TControl {
public:
    using TControl::TControl;

    struct Scale {
        int min = 0;
        int max = 0;
        int tickGap = 1;
        bool snapToTicks = false;
    };
    void SetScale(Scale scale) const;
    int Position() const;
    void SetPosition(int position) const;
    void OnChange(std::function<void()> handler) const;
};

} // namespace varlow
