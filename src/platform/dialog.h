// A dialog made from a template. Its controls exist from construction on, and controls.h gives access to them.
#pragma once

#include "platform/bitmap.h"
#include "platform/dialog_template.h"
#include "platform/window.h"

namespace varlow {

enum class SizeType { Restored, Minimised };

class TDialog : public TWindow {
public:
    // A null parent stands for the main window.
    TDialog(TWindow* parent, const DialogTemplate& dialogTemplate);

    // Runs it modally. True when it ended with OK.
    bool Execute();
    // Shows it without blocking other windows. It can be used beside a modal dialog that is its parent, and it does not
    // take the keyboard from that dialog. Closing only hides it.
    void Create();

protected:
    // Runs just before the dialog is shown.
    virtual void SetupWindow() {}
    // Button IdOk: closes with OK when CanClose agrees.
    virtual void CmOk();
    // Button IdCancel, Escape and the close box: closes.
    virtual void CmCancel();
    // The user has minimised or restored a dialog whose template allows it.
    virtual void EvSize(SizeType /*type*/) {}

    void SetIcon(const TBitmap& picture);

    // Checks the range of every enabled edit. The first bad one is reported and gets the focus.
    bool CanClose();
    void CloseWindow(ControlId result);

    // Gives the client area the size of the picture, and shows the picture behind the controls.
    void SetBackdrop(const TBitmap& picture);

    // Puts a parentless window into the top left corner of a placeholder.
    void Place(TWindow& window, ControlId placeholder);
    Size PlaceholderSize(ControlId placeholder) const;

private:
    friend class DialogWidget;
};

} // namespace varlow
