// The menus and the tool bar.
#include "support/driver.h"
#include "support/input_events.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QToolBar>
#include <gtest/gtest.h>

#include <stdexcept>

namespace varlow::test {
namespace {

// Null also when the open popup is something other than a menu, such as the list of a combo box.
QMenu* OpenPopup()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The popup that a click or a key has opened, else the menu bar.
QWidget& RootMenu()
{
    QWidget* menu = OpenPopup();
    while (menu && qobject_cast<QMenu*>(menu->parentWidget()))
        menu = menu->parentWidget();
    // A menu that hangs from the menu bar stands for the whole bar, so a search from it also
    // reaches the neighbouring menus. A popup without such a parent stands for itself.
    return menu && menu->parentWidget() != MainWidget().menuBar() ? *menu : *MainWidget().menuBar();
}

// An action whose data is no number gets command 0.
MenuEntry EntryOf(const QAction& action)
{
    return {action.data().toInt(), action.text().toStdString(), action.isEnabled(), action.isChecked()};
}

void CollectEntries(const QWidget& menu, std::vector<MenuEntry>& entries)
{
    for (const QAction* action : menu.actions()) {
        if (QMenu* popup = action->menu()) {
            // The popup is not really shown here, so the signal is sent by hand: whatever brings
            // the items up to date on opening runs before they are read.
            emit popup->aboutToShow();
            CollectEntries(*popup, entries);
        } else if (!action->isSeparator()) {
            entries.push_back(EntryOf(*action));
        }
    }
}

// The popups that lead to a command's item, and the item.
QList<QAction*> PathTo(const QWidget& menu, CommandId command)
{
    for (QAction* action : menu.actions()) {
        if (action->data() == command)
            return {action};
        // An empty list from the level below means a miss, and the search goes on with the next
        // action. An item in a submenu gives {title, submenu, item}.
        if (QList<QAction*> rest = action->menu() ? PathTo(*action->menu(), command) : QList<QAction*>(); !rest.empty())
            return QList{action} + rest;
    }
    return {};
}

QToolBar& ToolBar()
{
    return *MainWidget().findChild<QToolBar*>();
}

QPoint ButtonCentre(CommandId command)
{
    // The button's place is read from the layout, which queued events may still change.
    Driver::Settle();
    const QList<QAction*> path = PathTo(ToolBar(), command);
    if (path.empty())
        throw std::invalid_argument("the tool bar has no button " + std::to_string(command));
    // For a command in a button's drop-down menu this is the button itself, the first step of the
    // path.
    return ToolBar().actionGeometry(path.front()).center();
}

} // namespace

std::vector<MenuEntry> Driver::MenuEntries() const
{
    std::vector<MenuEntry> entries;
    CollectEntries(RootMenu(), entries);
    return entries;
}

void Driver::HighlightMenuItem(CommandId command) const
{
    Activate(&MainWidget());
    QWidget* menu = &RootMenu();
    const QList<QAction*> path = PathTo(*menu, command);
    ASSERT_FALSE(path.empty()) << "no menu has command " << command;
    // Making an action active opens its popup, which becomes the menu for the next step. The last
    // action has no popup, so `menu` ends as null and is not used again.
    for (QAction* action : path) {
        if (auto* bar = qobject_cast<QMenuBar*>(menu))
            bar->setActiveAction(action);
        else
            static_cast<QMenu*>(menu)->setActiveAction(action);
        menu = action->menu();
    }
}

void Driver::ChooseMenuItem(CommandId command) const
{
    HighlightMenuItem(command);
    QMenu* popup = OpenPopup();
    const QAction* item = popup ? popup->activeAction() : nullptr;
    // A failed assertion in HighlightMenuItem leaves only that function, so the highlighted item
    // is checked again before Return is sent.
    if (item && item->data() == command && item->isEnabled()) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(popup, &enter);
    } else {
        ADD_FAILURE() << "command " << command << " cannot be chosen";
    }
    // Also after a failure, so that no popup stays open to swallow the next step's input.
    CloseMenus();
}

void Driver::ClickMenuTitle(const std::string& title) const
{
    QMenuBar* bar = MainWidget().menuBar();
    const QList<QAction*> titles = bar->actions();
    const auto found = std::ranges::find(titles, QString::fromStdString(title), &QAction::text);
    ASSERT_NE(found, titles.end()) << "no menu " << title;
    // No move first: after CloseMenus the bar opens a menu on hover, and the press would close it again.
    const QPoint point = bar->actionGeometry(*found).center();
    SendMouse(bar, QEvent::MouseButtonPress, point, Qt::LeftButton);
    SendMouse(bar, QEvent::MouseButtonRelease, point, Qt::LeftButton);
}

bool Driver::IsPopupOpen() const
{
    return OpenPopup() != nullptr;
}

void Driver::CloseMenus() const
{
    // Each open submenu is a popup of its own, so one close may not be enough.
    while (QMenu* popup = OpenPopup())
        popup->close();
    MainWidget().menuBar()->setActiveAction(nullptr);
    // Later keys must reach the client again and not the menu bar.
    MainWidget().centralWidget()->setFocus();
    Settle();
}

std::vector<MenuEntry> Driver::ToolButtons() const
{
    Settle();
    std::vector<MenuEntry> buttons;
    CollectEntries(ToolBar(), buttons);
    return buttons;
}

void Driver::HoverToolButton(CommandId command) const
{
    SendMouse(&ToolBar(), QEvent::MouseMove, ButtonCentre(command));
}

void Driver::HoverToolButtonInBackground(CommandId command) const
{
    SendMoveInBackground(&ToolBar(), ButtonCentre(command));
}

void Driver::ClickToolButton(CommandId command) const
{
    SendClicks(&ToolBar(), ButtonCentre(command));
}

} // namespace varlow::test
