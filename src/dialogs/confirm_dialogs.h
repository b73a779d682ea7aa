// The dialogs that let the user choose which attributes to copy. Their check boxes start from the caller's ticks, and
// OK writes them back there.
#pragma once

#include "core/dialog_support.h"
#include "dialogs/attributes.h"
#include "dialogs/copy_ticks.h"

#include <vector>

namespace varlow {

class TConfirmDialog : public TCenterDialog {
protected:
    TConfirmDialog(TWindow* parent, const DialogTemplate& dialogTemplate, TickSet& ticks);

    template <class Record>
    void Offer(const Attributes<Record>& attributes);
    // Their boxes are enabled only while `parentBox` is ticked.
    template <class Record>
    void OfferUnder(ControlId parentBox, const Attributes<Record>& attributes);

private:
    void OfferBox(ControlId box);
    void CmOk() override;

    TickSet& Ticks;
    std::vector<ControlId> Boxes;
};

class TConfirmThingDialog final : public TConfirmDialog {
public:
    TConfirmThingDialog(TWindow* parent, TickSet& ticks);
};

class TConfirmVertexDialog final : public TConfirmDialog {
public:
    TConfirmVertexDialog(TWindow* parent, TickSet& ticks);
};

class TConfirmSectorDialog final : public TConfirmDialog {
public:
    TConfirmSectorDialog(TWindow* parent, TickSet& ticks);
};

class TConfirmLineDefDialog final : public TConfirmDialog {
public:
    TConfirmLineDefDialog(TWindow* parent, TickSet& ticks);
};

} // namespace varlow
