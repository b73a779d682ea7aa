/*
 * Sets up a dialog with two edits from the caller's title, prompt and field descriptions, and
 * gives access to both edits afterwards.
 */
#include "dialogs/input2_dialog.h"

#include "resources/two_number_input.h"

namespace varlow {

namespace {

void SetUpEdit(const TEdit& edit, const TInput2Dialog::Field& field)
{
    edit.SetTextLimit(field.textLimit);
    edit.SetValidator(field.validator);
    edit.SetText(field.text);
}

} // namespace

TInput2Dialog::TInput2Dialog(TWindow* parent, std::string_view title, std::string_view prompt, const Field& first,
                             const Field& second)
    : TCenterDialog(parent, TwoNumberInputTemplate)
{
    SetCaption(title);
    TStatic(*this, TwoNumberInput::Prompt).SetText(prompt);
    SetUpEdit(First(), first);
    SetUpEdit(Second(), second);
}

// Makes a new control object on each call, tied to this dialog, so use it only while the dialog
// exists.
TEdit TInput2Dialog::First() const
{
    return {*this, TwoNumberInput::First};
}

TEdit TInput2Dialog::Second() const
{
    return {*this, TwoNumberInput::Second};
}

} // namespace varlow
