#include "resources/work_dialog.h"

namespace varlow {

using namespace layout;

// clang-format off
const DialogTemplate WorkTemplate{"Working...", Column{
    Static{Work::Message}.Framed().Wrapped().Wide(60).High(3),
    Gauge{Work::Progress},
    Buttons{Button{IdCancel, "Cancel"}}}};
// clang-format on

} // namespace varlow
