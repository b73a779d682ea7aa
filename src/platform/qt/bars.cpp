/*
 * Puts a tool bar and a status bar into the frame's `QMainWindow` and ties them to their owner
 * windows. A click on a button posts its command to the frame, while pointer moves and the left
 * button go to the `TControlBar` handlers. The state of the commands and of Scroll Lock is asked
 * for anew whenever the event loop is about to wait or wakes up. The `TControlBar` and
 * `TStatusBar` methods forward to the widget in `Native()`, which their constructors must set
 * first.
 */
#include "platform/bars.h"

#include "platform/frame_window.h"
#include "platform/qt/native.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QStatusBar>
#include <QToolBar>

#include <cmath>

namespace varlow {
namespace {

constexpr QSize ButtonPictureSize{20, 20};

// Needs a running application object, which brings the dispatcher. The connections end when
// `context` is destroyed, so `work` may use it freely. It runs very often and should be short.
void CallWhenIdle(QObject* context, const std::function<void()>& work)
{
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, context, work);
    // A loop that only empties the queue never blocks.
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, context, work);
}

// Enlarged by whole pixels, so that it stays crisp on a dense screen.
QIcon CrispIcon(Xpm picture)
{
    const QPixmap pixmap(picture);
    // Rounded up, so a ratio of 1.25 gives a factor of 2 and a picture of 20 pixels becomes one of
    // 40. Qt then scales down rather than up.
    const int factor = static_cast<int>(std::ceil(qApp->devicePixelRatio()));
    return pixmap.scaled(pixmap.size() * factor);
}

class StatusBarWidget : public QStatusBar {
public:
    StatusBarWidget()
    {
        setSizeGripEnabled(false);
        QLabel* message = MakeGadget();
        // A long message must not widen the window.
        message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        addWidget(message, 1);
        // The message is gadget 0, and those from `AddGadget` follow from 1. The Scroll Lock label
        // is left out of the list, so it has no number.
        Gadgets.push_back(message);

        QLabel* scrollLock = MakeGadget();
        scrollLock->setText("SCRL");
        addPermanentWidget(scrollLock);
        CallWhenIdle(scrollLock, [scrollLock] { scrollLock->setEnabled(IsScrollLockOn()); });
    }

    void AddGadget(int characters)
    {
        QLabel* gadget = MakeGadget();
        gadget->setMinimumWidth(characters * fontMetrics().horizontalAdvance(u'0'));
        addWidget(gadget);
        Gadgets.push_back(gadget);
    }

    void SetText(int index, const QString& text)
    {
        // `at` throws for a number that has no gadget.
        QLabel* gadget = Gadgets.at(index);
        gadget->setText(text);
        // It never shrinks again, or the bar would twitch with every change of a number.
        if (index > 0)
            gadget->setMinimumWidth(gadget->sizeHint().width());
    }

    std::vector<QLabel*> Gadgets;

private:
    static QLabel* MakeGadget()
    {
        auto* label = new QLabel;
        // Otherwise Qt would take a text that looks like HTML for markup.
        label->setTextFormat(Qt::PlainText);
        label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        return label;
    }
};

} // namespace

class ToolBarWidget : public QToolBar {
public:
    ToolBarWidget(TControlBar& owner, TFrameWindow& frame) : Owner(owner), Frame(frame)
    {
        setMovable(false);
        setIconSize(ButtonPictureSize);
        // Without tracking, Qt reports moves only while a button is held. The tool buttons cover
        // the bar, so `AddButton` sets up tracking and the filter for each of them as well.
        setMouseTracking(true);
        installEventFilter(this);
        CallWhenIdle(this, [this] { EnableButtons(); });
    }

    void AddButton(CommandId command, Xpm picture)
    {
        QAction* action = addAction(CrispIcon(picture), {});
        action->setData(command);
        // Stays disabled until the next idle call has asked the frame about the command.
        action->setEnabled(false);
        connect(action, &QAction::triggered, this, [this, command] { Frame.PostCommand(command); });
        widgetForAction(action)->setMouseTracking(true);
        widgetForAction(action)->installEventFilter(this);
    }

private:
    void EnableButtons()
    {
        for (QAction* action : actions()) {
            if (!action->isSeparator())
                action->setEnabled(Frame.QueryCommand(action->data().toInt()).enabled);
        }
    }

    std::optional<CommandId> ButtonAt(const QMouseEvent& event) const
    {
        // The event's own position is relative to the bar or to the button that got it, so the way
        // through global coordinates serves both. A gap or a separator gives none.
        const QAction* action = actionAt(mapFromGlobal(event.globalPosition().toPoint()));
        return action && !action->isSeparator() ? std::optional(action->data().toInt()) : std::nullopt;
    }

    // Watches the bar itself and its buttons.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Called only after the type test, as the cast holds only for mouse events. Leaving a
        // single button is not reported, because the pointer may still be on the bar.
        const auto isLeft = [event] { return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton; };
        if (event->type() == QEvent::MouseMove)
            Owner.EvMouseMove(ButtonAt(static_cast<QMouseEvent&>(*event)));
        else if (event->type() == QEvent::Leave && watched == this)
            Owner.EvMouseMove(std::nullopt);
        else if (event->type() == QEvent::MouseButtonPress && isLeft())
            Owner.EvLButtonDown();
        else if (event->type() == QEvent::MouseButtonRelease && isLeft())
            Owner.EvLButtonUp();
        // The events are only watched, and the buttons still work as usual.
        return false;
    }

    TControlBar& Owner;
    TFrameWindow& Frame;
};

TControlBar::TControlBar(TFrameWindow& frame) : TWindow(&frame)
{
    auto* bar = new ToolBarWidget(*this, frame);
    WidgetOf<QMainWindow>(frame).addToolBar(bar);
    Native().widget = bar;
}

void TControlBar::Clear()
{
    auto& bar = WidgetOf<ToolBarWidget>(*this);
    // `actions()` returns a copy of the list, so removing in the loop does not disturb it.
    // `removeAction` only detaches an action, hence the `delete`.
    for (QAction* action : bar.actions()) {
        bar.removeAction(action);
        delete action;
    }
}

void TControlBar::AddButton(CommandId command, Xpm picture)
{
    WidgetOf<ToolBarWidget>(*this).AddButton(command, picture);
}

void TControlBar::AddSeparator()
{
    WidgetOf<ToolBarWidget>(*this).addSeparator();
}

TStatusBar::TStatusBar(TFrameWindow& frame) : TWindow(&frame)
{
    auto* bar = new StatusBarWidget;
    WidgetOf<QMainWindow>(frame).setStatusBar(bar);
    Native().widget = bar;
}

void TStatusBar::AddGadget(int characters)
{
    WidgetOf<StatusBarWidget>(*this).AddGadget(characters);
}

void TStatusBar::SetGadgetText(int gadget, std::string_view text)
{
    WidgetOf<StatusBarWidget>(*this).SetText(gadget, ToQt(text));
}

std::string TStatusBar::GadgetText(int gadget) const
{
    return WidgetOf<StatusBarWidget>(*this).Gadgets.at(gadget)->text().toStdString();
}

} // namespace varlow
