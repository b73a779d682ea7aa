// The widget behind a TDialog.
#pragma once

#include "platform/dialog.h"
#include "platform/qt/dialog_layout.h"

#include <QDialog>

namespace varlow {

class DialogWidget : public QDialog {
public:
    DialogWidget(TDialog& owner, const DialogTemplate& dialogTemplate);

    // Filled once at construction. The pointers own nothing, so they are good only as long as the
    // widgets live.
    const ControlMap Controls;

private:
    void reject() override;
    void changeEvent(QEvent* event) override;

    TDialog& Owner;
};

} // namespace varlow
