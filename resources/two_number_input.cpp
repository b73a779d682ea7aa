#include "resources/two_number_input.h"

namespace varlow {

using namespace layout;
using namespace TwoNumberInput;

// The least width leaves room for the longest caption.
// clang-format off
const DialogTemplate TwoNumberInputTemplate{"Input 2 title", Column{
    Static{Prompt, "Prompt:"}.Wide(50),
    Edit{First}.Stretch(),
    Edit{Second}.Stretch(),
    Buttons{Ok, Cancel}}};
// clang-format on

} // namespace varlow
