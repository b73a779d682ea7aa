/*
 * Builds a dialog with a prompt, a text field, OK and Cancel from a `Question`. The template goes
 * to the base class first, and the constructor then fills the field through `Field()`.
 */
#include "platform/input_dialog.h"

namespace varlow {
namespace {

DialogTemplate InputTemplate(const TInputDialog::Question& question)
{
    using namespace layout;
    return {question.caption, Column{Static{TInputDialog::Prompt, question.prompt}.Wide(36),
                                     Edit{TInputDialog::Input}.Stretch(), Buttons{Ok, Cancel}}};
}

} // namespace

TInputDialog::TInputDialog(TWindow* parent, const Question& question) : TDialog(parent, InputTemplate(question))
{
    Field().SetTextLimit(question.textLimit);
    Field().SetText(question.text);
    if (question.validator)
        Field().SetValidator(*question.validator);
}

} // namespace varlow
