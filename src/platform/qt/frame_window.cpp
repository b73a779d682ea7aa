/*
 * Runs the main window: TFrameWindow is the face shown to the program, while its FrameWidget
 * receives Qt's events and reports back through Owner. Menu items post their command to the event
 * queue and accelerators send it at once, but both end in SendCommand, which asks the client, then
 * the frame, then the application for a handler. Commands and close requests go through only while
 * the frame is at rest. Open has to come before input can be filtered, because it creates the
 * native window that the filter watches.
 */
#include "platform/frame_window.h"

#include "platform/application.h"
#include "platform/qt/native.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace varlow {
namespace {

// An accelerator with a character compares that and Alt only, so '+' matches whether or not the
// keyboard needs Shift for it. One without a character needs the same key and exactly the same
// modifiers.
bool Matches(const Accelerator& accelerator, const KeyEvent& event)
{
    if (accelerator.character != '\0')
        return accelerator.character == event.character && accelerator.modifiers.alt == event.modifiers.alt;
    return accelerator.key == event.key && accelerator.modifiers == event.modifiers;
}

// Empty for events that are not input, which the event filter then lets pass.
std::optional<InputKind> InputKindOf(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseMove:
        return InputKind::MouseMove;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return InputKind::Other;
    default:
        return std::nullopt;
    }
}

const CommandTarget::Handler* Route(const TFrameWindow& frame, CommandId command)
{
    for (const CommandTarget* target :
         std::initializer_list<const CommandTarget*>{frame.Client(), &frame, Application()}) {
        // A missing target, such as the client before SetClient, is skipped. The first handler
        // found settles the matter, even if its enabler then disables the command. The pointer
        // leads into the target and is good only as long as that keeps its handler.
        if (const CommandTarget::Handler* handler = target ? target->FindHandler(command) : nullptr)
            return handler;
    }
    return nullptr;
}

} // namespace

class FrameWidget : public QMainWindow {
public:
    explicit FrameWidget(TFrameWindow& owner) : Owner(&owner)
    {
        setContextMenuPolicy(Qt::NoContextMenu);
        setAnimated(false);
        const QRect desktop = screen()->availableGeometry();
        // Takes 85 percent of the usable desktop, centred: 1632 x 918 on 1920 x 1080.
        QRect place({}, desktop.size() * 0.85);
        place.moveCenter(desktop.center());
        setGeometry(place);
    }

    QMenu* MakeMenu(std::string_view title, const Menu& items, QWidget* parent)
    {
        auto* menu = new QMenu(ToQt(title), parent);
        // An item with items of its own becomes a submenu, whatever its command; one with neither
        // items nor a command becomes a separator.
        for (const MenuItem& item : items) {
            if (!item.items.empty())
                menu->addMenu(MakeMenu(item.text, item.items, menu));
            else if (item.command != 0)
                AddCommand(*menu, item);
            else
                menu->addSeparator();
        }
        // Pointing at a menu's title, or closing the menu, reports that no command is highlighted.
        connect(menu->menuAction(), &QAction::hovered, this, [this] { Highlight(std::nullopt); });
        connect(menu, &QMenu::aboutToHide, this, [this] { Highlight(std::nullopt); });
        if (parent == menuBar())
            KeepKeyboardAcross(*menu);
        return menu;
    }

    // Later, because it may be open.
    void DiscardMenu(QAction* title)
    {
        // The title action belongs to its menu and is deleted along with it.
        menuBar()->removeAction(title);
        title->menu()->deleteLater();
    }

    // A command or a close request may destroy the client, which must not happen under one of its running handlers.
    bool IsAtRest() const { return AcceptsInput && !InCommand && !QApplication::activeModalWidget(); }

    // Null once the TFrameWindow is being destroyed, as the widget may still get events after
    // that.
    TFrameWindow* Owner;
    // Searched in order, so the first match wins.
    std::vector<Accelerator> Accelerators;
    QEventLoop MessageLoop;
    // Cleared by EnableWindow. The event filter then swallows input, while Qt itself still regards
    // the widget as enabled.
    bool AcceptsInput = true;
    bool InCommand = false;

private:
    // Turns null by itself if the widget is deleted, as may happen when a command replaces the
    // client.
    QPointer<QWidget> KeyboardBeforeMenu;

    void AddCommand(QMenu& menu, const MenuItem& item)
    {
        QAction* action = menu.addAction(ToQt(item.text));
        action->setData(item.command);
        // The item is captured as a copy, because the action outlives the menu description that it
        // was made from.
        connect(action, &QAction::triggered, this, [this, item] { Owner->PostCommand(item.command); });
        connect(action, &QAction::hovered, this, [this, item] { Highlight(item.command); });
        connect(&menu, &QMenu::aboutToShow, action, [this, action, item] {
            // Asked anew each time the menu opens, and with the item's original text, so that a
            // text changed by an enabler does not carry over to the next time.
            const CommandState state = Owner->QueryCommand(item.command, item.text);
            action->setText(ToQt(state.text));
            action->setEnabled(state.enabled);
            // Checkable only while checked, so that an unchecked command shows no empty box.
            action->setCheckable(state.checked);
            action->setChecked(state.checked);
        });
    }

    // Escape in a menu of the bar leaves the bar itself with the keyboard, where no key of the window works and nothing
    // shows why. Once no menu is open any more, the keyboard goes back to where it was.
    void KeepKeyboardAcross(QMenu& menu)
    {
        connect(&menu, &QMenu::aboutToShow, this, [this] {
            if (QWidget* focused = QApplication::focusWidget();
                focused && focused != menuBar() && isAncestorOf(focused))
                KeyboardBeforeMenu = focused;
        });
        connect(&menu, &QMenu::aboutToHide, this, [this] {
            // Queued, because this menu is still open when the signal comes, and a neighbouring
            // one may be about to open. Only afterwards can one tell whether the bar is left alone
            // with the keyboard.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (QApplication::activePopupWidget() || !menuBar()->hasFocus())
                        return;
                    QWidget* owner = KeyboardBeforeMenu ? KeyboardBeforeMenu.data() : centralWidget();
                    (owner ? owner : this)->setFocus(Qt::OtherFocusReason);
                },
                Qt::QueuedConnection);
        });
    }

    void Highlight(std::optional<CommandId> command)
    {
        if (Owner)
            Owner->EvMenuSelect(command);
    }

    // Watches the frame's QWindow, through which all input comes before any widget has it.
    bool eventFilter(QObject* /*window*/, QEvent* event) override
    {
        const std::optional<InputKind> kind = InputKindOf(*event);
        // An open popup gets its input undisturbed, and so does a widget whose owner has gone.
        if (!kind || !Owner || QApplication::activePopupWidget())
            return false;
        // While input is off, PreProcessMsg is not even asked. Returning true ends the event here.
        if (!AcceptsInput || Owner->PreProcessMsg(*kind)) {
            event->accept();
            return true;
        }
        // While the menu bar has the keyboard, keys belong to it and not to the accelerators.
        return event->type() == QEvent::KeyPress && !menuBar()->hasFocus() &&
               TranslateAccelerator(FromQt(static_cast<QKeyEvent&>(*event)));
    }

    bool TranslateAccelerator(const KeyEvent& key)
    {
        const auto found = std::ranges::find_if(Accelerators, [&](const auto& entry) { return Matches(entry, key); });
        if (found == Accelerators.end())
            return false;
        // Copied, because the command may assign new accelerators and so invalidate the entry
        // found.
        const CommandId command = found->command;
        // The menu bar has not seen this key, and would take the release of Alt for a tap that is meant for it.
        if (key.modifiers.alt) {
            QKeyEvent otherKey(QEvent::ShortcutOverride, Qt::Key_unknown, Qt::AltModifier);
            QCoreApplication::sendEvent(menuBar(), &otherKey);
        }
        Owner->SendCommand(command);
        // The key counts as used even if SendCommand turned the command down, so it does not reach
        // the client as typing.
        return true;
    }

    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::ActivationChange && Owner)
            Owner->EvActivate(isActiveWindow());
        QMainWindow::changeEvent(event);
    }

    void closeEvent(QCloseEvent* event) override
    {
        // The application is asked only when the frame is at rest. A refusal leaves the window
        // open and the loop running.
        event->setAccepted(IsAtRest() && Application()->CanClose());
        if (event->isAccepted())
            MessageLoop.quit();
    }
};

TFrameWindow::TFrameWindow(std::string_view title) : TWindow(nullptr)
{
    Native().widget = new FrameWidget(*this);
    SetCaption(title);
}

TFrameWindow::~TFrameWindow()
{
    WidgetOf<FrameWidget>(*this).Owner = nullptr;
}

void TFrameWindow::Open()
{
    auto& widget = WidgetOf<FrameWidget>(*this);
    // Forces the native window into being; until then windowHandle() is null.
    widget.winId();
    widget.windowHandle()->installEventFilter(&widget);
    SetupWindow();
    ShowAndAwait(widget);
}

void TFrameWindow::RunUntilClosed()
{
    // Returns when closeEvent accepts a close request.
    WidgetOf<FrameWidget>(*this).MessageLoop.exec();
}

void TFrameWindow::SetIcon(Xpm picture)
{
    const QIcon icon{QPixmap(picture)};
    QApplication::setWindowIcon(icon);
    WidgetOf(*this).setWindowIcon(icon);
}

void TFrameWindow::SetClient(std::unique_ptr<TWindow> client)
{
    ClientWindow = std::move(client);
    QWidget& widget = WidgetOf(*ClientWindow);
    // A plain QWidget takes no focus by default; this lets it have the keyboard by click and by
    // Tab.
    widget.setFocusPolicy(Qt::StrongFocus);
    WidgetOf<FrameWidget>(*this).setCentralWidget(&widget);
    widget.show();
    widget.setFocus();
}

void TFrameWindow::AssignMenu(const Menu& menu, std::span<const Accelerator> accelerators)
{
    auto& widget = WidgetOf<FrameWidget>(*this);
    // actions() returns a list of its own, so titles can be removed from the bar during the loop.
    for (QAction* title : widget.menuBar()->actions())
        widget.DiscardMenu(title);
    for (const MenuItem& popup : menu)
        widget.menuBar()->addMenu(widget.MakeMenu(popup.text, popup.items, widget.menuBar()));
    widget.Accelerators.assign(accelerators.begin(), accelerators.end());
}

void TFrameWindow::ReplacePopup(int position, const MenuItem& popup)
{
    auto& widget = WidgetOf<FrameWidget>(*this);
    QAction* old = widget.menuBar()->actions().at(position);
    // Goes in before the old title, which leaves only then, so the other popups keep their
    // positions. The position must be that of an existing title.
    widget.menuBar()->insertMenu(old, widget.MakeMenu(popup.text, popup.items, widget.menuBar()));
    widget.DiscardMenu(old);
}

void TFrameWindow::TrackPopupMenu(const Menu& popup, Point screenPoint, PopupAlign align)
{
    auto& widget = WidgetOf<FrameWidget>(*this);
    QMenu* menu = widget.MakeMenu({}, popup, &widget);
    // popup() returns at once, so the menu disposes of itself when it closes; deleteLater still
    // leaves it time to report the chosen item.
    QObject::connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    // A menu of 200 x 100 moves by 99 and 49, which puts its middle at the point.
    const QPoint offset = align == PopupAlign::Centre ? QRect({}, menu->sizeHint()).center() : QPoint();
    menu->popup(ToQt(screenPoint) - offset);
}

CommandState TFrameWindow::QueryCommand(CommandId command, std::string_view menuText) const
{
    const Handler* handler = Route(*this, command);
    // Enabled if there is a handler at all; its enabler may then change the state and the text.
    CommandState state{.enabled = handler != nullptr, .text = std::string(menuText)};
    if (handler && handler->enabler)
        handler->enabler(state);
    return state;
}

void TFrameWindow::SendCommand(CommandId command)
{
    auto& widget = WidgetOf<FrameWidget>(*this);
    // A command that comes at the wrong time is dropped, not kept for later. If it is enabled,
    // Route is bound to find a handler below.
    if (!widget.IsAtRest() || !QueryCommand(command).enabled)
        return;
    const QScopedValueRollback running(widget.InCommand, true);
    // A copy, because the handler may replace the client that holds it.
    const std::function<void()> execute = Route(*this, command)->execute;
    execute();
}

void TFrameWindow::PostCommand(CommandId command)
{
    // Whether the command may run is decided on delivery, not now. Qt drops the call if the widget
    // has been destroyed by then.
    QMetaObject::invokeMethod(
        &WidgetOf(*this), [this, command] { SendCommand(command); }, Qt::QueuedConnection);
}

void TFrameWindow::PostCloseRequest()
{
    // Ends in closeEvent, so the request can still be refused.
    QMetaObject::invokeMethod(&WidgetOf(*this), &QWidget::close, Qt::QueuedConnection);
}

void TFrameWindow::EnableWindow(bool enable)
{
    WidgetOf<FrameWidget>(*this).AcceptsInput = enable;
}

bool TFrameWindow::IsEnabled() const
{
    return WidgetOf<FrameWidget>(*this).AcceptsInput;
}

TPlainWindow::TPlainWindow() : TWindow(nullptr)
{
    auto* widget = new QWidget;
    widget->setBackgroundRole(QPalette::Dark);
    // A child widget does not paint its background role unless told to.
    widget->setAutoFillBackground(true);
    Native().widget = widget;
}

} // namespace varlow
