/*
 * Builds a dialog from its template, runs it and decides when it may close. The constructor makes
 * the widget and its controls; Execute and Create then fit it to the screen, call SetupWindow and
 * choose the focus before anything is shown. The OK button leads to CmOk, and Cancel, Escape and
 * the close button lead to CmCancel. Both end in CloseWindow, whose result Execute compares with
 * IdOk.
 */
#include "platform/dialog.h"

#include "platform/application.h"
#include "platform/message_box.h"
#include "platform/qt/control_widgets.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/native.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>

namespace varlow {
namespace {

// Runs after the dialog's own code has checked, disabled and hidden its controls.
void FocusFirstTabStop(QWidget& dialog)
{
    // The cast relies on the control factory, which makes radio buttons as RadioWidget. A disabled
    // button is passed over, because its group could then not be reached with Tab.
    for (QRadioButton* button : dialog.findChildren<QRadioButton*>())
        if (button->isChecked() && button->isEnabled())
            static_cast<RadioWidget*>(button)->BecomeTabStopOfGroup();

    // SetupWindow may have chosen a control already.
    if (dialog.focusWidget())
        return;
    const auto isTabStop = [&](const QWidget* widget) {
        // The dialog is not on screen yet, so isVisible would be false for every control.
        return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisibleTo(&dialog);
    };
    // The chain is a ring that comes back to the dialog; without a tab stop, nothing gets the
    // focus.
    for (QWidget* widget = dialog.nextInFocusChain(); widget != &dialog; widget = widget->nextInFocusChain())
        if (isTabStop(widget))
            return widget->setFocus(Qt::TabFocusReason);
}

// What is left of the screen once the window manager has framed the dialog as it framed its owner.
QSize RoomOnScreen(const QWidget& dialog)
{
    const QWidget* owner = dialog.parentWidget();
    const QScreen* screen = owner ? owner->screen() : dialog.screen();
    const QSize frame = owner && owner->isVisible() ? owner->frameSize() - owner->size() : QSize();
    return screen->availableSize() - frame;
}

} // namespace

DialogWidget::DialogWidget(TDialog& owner, const DialogTemplate& dialogTemplate)
    : QDialog(owner.Parent() ? WidgetOf(*owner.Parent()).window() : nullptr),
      Controls(BuildDialog(*this, dialogTemplate.content)),
      Owner(owner)
{
    setWindowTitle(ToQt(dialogTemplate.caption));
    setWindowFlag(Qt::WindowMinimizeButtonHint, dialogTemplate.canMinimise);
    // A template may lack either button, but a control with one of these ids has to be a button,
    // since the cast is unchecked.
    if (Controls.contains(IdOk))
        connect(static_cast<QAbstractButton*>(Controls.at(IdOk)), &QAbstractButton::clicked, [this] { Owner.CmOk(); });
    if (Controls.contains(IdCancel))
        connect(static_cast<QAbstractButton*>(Controls.at(IdCancel)), &QAbstractButton::clicked, [this] { reject(); });
}

// Qt calls this for Escape and the close button too. The base class is not called, which leaves
// the closing to CmCancel.
void DialogWidget::reject()
{
    Owner.CmCancel();
}

void DialogWidget::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        Owner.EvSize(isMinimized() ? SizeType::Minimised : SizeType::Restored);
}

TDialog::TDialog(TWindow* parent, const DialogTemplate& dialogTemplate) : TWindow(parent ? parent : MainWindow())
{
    // The base class is complete by now, so the widget's constructor can ask for Parent().
    Native().widget = new DialogWidget(*this, dialogTemplate);
}

bool TDialog::Execute()
{
    // Fitted first, so that PlaceholderSize gives SetupWindow the size after fitting.
    FitIntoRoom(WidgetOf(*this), RoomOnScreen(WidgetOf(*this)));
    SetupWindow();
    FocusFirstTabStop(WidgetOf(*this));
    return RunModally(WidgetOf<DialogWidget>(*this)) == IdOk;
}

void TDialog::Create()
{
    FitIntoRoom(WidgetOf(*this), RoomOnScreen(WidgetOf(*this)));
    SetupWindow();
    FocusFirstTabStop(WidgetOf(*this));
    // A modal dialog that is open must stay the active window when this one appears.
    WidgetOf(*this).setAttribute(Qt::WA_ShowWithoutActivating, QApplication::activeModalWidget() != nullptr);
    ShowAndAwait(WidgetOf(*this));
}

void TDialog::CmOk()
{
    if (CanClose())
        CloseWindow(IdOk);
}

void TDialog::CmCancel()
{
    CloseWindow(IdCancel);
}

void TDialog::SetIcon(const TBitmap& picture)
{
    WidgetOf(*this).setWindowIcon(QPixmap::fromImage(picture.Native().image));
}

// Checks the edits in tab order and stops at the first bad one, so the user gets one message and
// lands in that field. Disabled edits do not hold up the closing.
bool TDialog::CanClose()
{
    auto& dialog = WidgetOf<DialogWidget>(*this);
    for (QWidget* widget = dialog.nextInFocusChain(); widget != &dialog; widget = widget->nextInFocusChain()) {
        auto* edit = dynamic_cast<EditWidget*>(widget);
        if (!edit || !edit->isEnabled() || edit->IsInRange())
            continue;
        // IsInRange is true for an edit without a range, so there is one here.
        const QString text =
            QString::asprintf("Value is not in the range %d to %d.", edit->Range->min, edit->Range->max);
        ShowMessageBox({Caption(), text.toStdString(), BoxIcon::Exclamation});
        edit->setFocus();
        edit->selectAll();
        return false;
    }
    return true;
}

void TDialog::CloseWindow(ControlId result)
{
    WidgetOf<DialogWidget>(*this).done(result);
}

void TDialog::SetBackdrop(const TBitmap& picture)
{
    QWidget& dialog = WidgetOf(*this);
    // The layout would otherwise impose its own size on the dialog.
    dialog.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    dialog.setFixedSize(ToQt(picture.Extent()));

    // The label is outside the layout, so it is sized by hand, and lowered to stay behind the
    // controls.
    auto* backdrop = new QLabel(&dialog);
    backdrop->setPixmap(QPixmap::fromImage(picture.Native().image));
    backdrop->setScaledContents(true);
    backdrop->resize(dialog.size());
    backdrop->lower();
}

void TDialog::Place(TWindow& window, ControlId placeholder)
{
    // A new parent moves the window to the placeholder's top left corner and hides it, hence the
    // call to show below. The placeholder now owns the widget.
    WidgetOf(window).setParent(WidgetOf<DialogWidget>(*this).Controls.at(placeholder));
    WidgetOf(window).setBackgroundRole(QPalette::Window); // on the inherited dark one, its border would turn white
    WidgetOf(window).show();
}

Size TDialog::PlaceholderSize(ControlId placeholder) const
{
    return FromQt(WidgetOf<DialogWidget>(*this).Controls.at(placeholder)->size());
}

} // namespace varlow
