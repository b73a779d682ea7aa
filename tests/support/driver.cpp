// The script, and the modal windows that it answers.
#include "support/driver.h"

#include "support/input_events.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <variant>

namespace varlow::test {
namespace {

// The text need only occur somewhere in the box's message, whereas a DialogStep must match the
// whole caption.
struct BoxStep {
    std::string text;
    Answer answer;
};
struct DialogStep {
    std::string caption;
    std::function<void(const Window&)> steps;
};
// An empty choice cancels the dialog.
struct FileStep {
    std::optional<std::filesystem::path> choice;
};
struct ListingStep {
    std::filesystem::path folder;
    std::function<void(const std::map<std::string, std::string>&)> check;
};
using Step = std::variant<BoxStep, DialogStep, FileStep, ListingStep>;

std::string Describe(const Step& step)
{
    if (const auto* box = std::get_if<BoxStep>(&step))
        return "the box \"" + box->text + "\"";
    if (const auto* dialog = std::get_if<DialogStep>(&step))
        return "the dialog \"" + dialog->caption + "\"";
    return "a file dialog";
}

MessageBox Read(const QMessageBox& box)
{
    const std::map<QMessageBox::Icon, BoxIcon> icons{{QMessageBox::NoIcon, BoxIcon::None},
                                                     {QMessageBox::Information, BoxIcon::Information},
                                                     {QMessageBox::Question, BoxIcon::Question},
                                                     {QMessageBox::Warning, BoxIcon::Exclamation},
                                                     {QMessageBox::Critical, BoxIcon::Stop}};
    // Retry is taken to mean Retry and Cancel, and No to mean Yes and No; a box with neither
    // counts as Ok alone.
    BoxButtons buttons = box.button(QMessageBox::Retry) ? BoxButtons::RetryCancel : BoxButtons::Ok;
    if (const QAbstractButton* no = box.button(QMessageBox::No))
        buttons = no->property("default").toBool() ? BoxButtons::YesNoDefaultNo : BoxButtons::YesNo;
    // Non-breaking spaces become plain ones, so that scripts can be written with ordinary spaces.
    const QString text = box.text().replace(QChar::Nbsp, u' ');
    return {box.windowTitle().toStdString(), text.toStdString(), icons.at(box.icon()), buttons};
}

void Press(QMessageBox& box, Answer answer)
{
    const std::map<Answer, QMessageBox::StandardButton> buttons{{Answer::Ok, QMessageBox::Ok},
                                                                {Answer::Cancel, QMessageBox::Cancel},
                                                                {Answer::Yes, QMessageBox::Yes},
                                                                {Answer::No, QMessageBox::No},
                                                                {Answer::Retry, QMessageBox::Retry}};
    QAbstractButton* button = box.button(buttons.at(answer));
    EXPECT_TRUE(button) << "the answer is not a button of: " << box.text().toStdString();
    (button ? button : box.buttons().back())->click();
}

void ChooseFile(QFileDialog& dialog, const std::optional<std::filesystem::path>& choice)
{
    if (choice) {
        // The path is made absolute, so the result does not depend on the folder that the dialog
        // shows. The line edit is found by the object name that Qt's own, non-native dialog gives
        // it.
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(std::filesystem::absolute(*choice).c_str());
        SendKey(&dialog, Qt::Key_Return);
    }
    // Reached with no choice, or when the dialog did not accept the name; either way it must not
    // stay open.
    if (dialog.isVisible())
        dialog.reject();
}

// Every file of the folder, with the type that the dialog shows for it, once its thread has found them all.
std::map<std::string, std::string> ListTypes(QFileDialog& dialog, const std::filesystem::path& folder)
{
    constexpr int TypeColumn = 2;
    constexpr int LongestListing = 60'000;
    dialog.selectNameFilter(dialog.nameFilters().back());
    dialog.setDirectory(QString::fromStdString(folder.string()));
    auto* model = dialog.findChild<QFileSystemModel*>();
    const QModelIndex root = model->index(QString::fromStdString(folder.string()));
    std::vector<std::string> expected;
    std::error_code error;
    // A separate reading of the folder tells what the model must come to show. Folders and dot
    // files are left out, and the error code keeps an unreadable folder from throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_directory(error) && !entry.path().filename().string().starts_with('.'))
            expected.push_back(entry.path().filename().string());
    }
    std::map<std::string, std::string> types;
    // Called again and again by qWaitFor while events run. The map is rebuilt on each call,
    // because the model gains rows and types bit by bit; a file counts as listed only when its
    // type is no longer empty.
    const auto listed = [&] {
        types.clear();
        while (model->canFetchMore(root))
            model->fetchMore(root);
        for (int row = 0; row < model->rowCount(root); ++row) {
            const QModelIndex name = model->index(row, 0, root);
            if (!model->isDir(name))
                types[name.data().toString().toStdString()] =
                    name.siblingAtColumn(TypeColumn).data().toString().toStdString();
        }
        return std::ranges::all_of(expected, [&](const std::string& file) {
            const auto type = types.find(file);
            return type != types.end() && !type->second.empty();
        });
    };
    EXPECT_TRUE(QTest::qWaitFor(listed, LongestListing)) << "the dialog did not list " << folder;
    dialog.reject();
    return types;
}

bool IsPlatformTimer(const QObject* object)
{
    // Timers that are direct children of the application object are the ones that tests fire by
    // hand; ElapseTimers picks them by the same rule.
    return qobject_cast<const QTimer*>(object) && object->parent() == qApp;
}

} // namespace

// Holds the script and, as an event filter on the application, sees the events of its objects. A
// modal dialog that is shown gets served from its own event loop: the step at the front of the
// script answers it if it fits, then a handler for other windows if one is set, and otherwise the
// test fails.
struct Driver::State : QObject {
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        // Swallows the real ticks of platform timers, so that they fire only through ElapseTimers
        // and a slow machine cannot change a result.
        if (event->type() == QEvent::Timer)
            return IsPlatformTimer(receiver);
        if (event->type() == QEvent::Show) {
            auto* dialog = qobject_cast<QDialog*>(receiver);
            // Show arrives before the dialog's modal loop runs, so the answer is queued until
            // then. With the dialog as context, Qt drops the call if the dialog is destroyed
            // first.
            if (dialog && dialog->isModal())
                QMetaObject::invokeMethod(
                    dialog, [this, dialog] { Serve(*dialog); }, Qt::QueuedConnection);
        }
        return false;
    }

    void Serve(QDialog& dialog)
    {
        Activate(&dialog);
        try {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                ServeBox(*box);
            else if (auto* fileDialog = qobject_cast<QFileDialog*>(&dialog))
                ServeFileDialog(*fileDialog);
            else
                ServeDialog(dialog);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        // Also ends a dialog that no step fitted. The qualified call goes past an override of
        // done() that might refuse to close, since an open modal dialog would hang the test.
        if (dialog.isVisible()) {
            ADD_FAILURE() << "\"" << dialog.windowTitle().toStdString() << "\" is still open";
            dialog.QDialog::done(IdCancel);
        }
        Activate(dialog.parentWidget());
    }

    template <class Kind, class Predicate>
    std::optional<Kind> TakeStep(Predicate fits)
    {
        // Only the front step is considered, which makes the order of the script binding. A step
        // of another kind, or one that does not fit, stays where it is.
        const Kind* next = steps.empty() ? nullptr : std::get_if<Kind>(&steps.front());
        if (!next || !fits(*next))
            return std::nullopt;
        // Copied and removed before the caller acts on it, so that a dialog opened from within
        // this one finds its own step at the front.
        Kind step = *next;
        steps.pop_front();
        return step;
    }

    void FailUnexpected(const Step& actual) const
    {
        ADD_FAILURE() << "unexpected: " << Describe(actual)
                      << (steps.empty() ? "" : "\nexpected: " + Describe(steps.front()));
    }

    void ServeBox(QMessageBox& widget)
    {
        // Recorded whether or not it was expected. It is a copy because the vector may move its
        // elements when another box is added.
        const MessageBox box = boxes.emplace_back(Read(widget));
        if (auto step = TakeStep<BoxStep>([&](auto& next) { return box.text.find(next.text) != std::string::npos; }))
            Press(widget, step->answer);
        else if (otherBoxes)
            Press(widget, otherBoxes(box));
        else {
            FailUnexpected(BoxStep{box.text});
            widget.buttons().back()->click();
        }
    }

    void ServeFileDialog(QFileDialog& dialog)
    {
        // Read before any answer changes the selection; value(0) gives an empty string when
        // nothing is selected.
        proposal = dialog.selectedFiles().value(0).toStdString();
        if (auto step = TakeStep<FileStep>([](auto&) { return true; }))
            ChooseFile(dialog, step->choice);
        else if (auto listing = TakeStep<ListingStep>([](auto&) { return true; }))
            listing->check(ListTypes(dialog, listing->folder));
        else if (otherFileDialogs)
            ChooseFile(dialog, otherFileDialogs());
        else
            FailUnexpected(FileStep{});
    }

    void ServeDialog(QDialog& dialog)
    {
        const std::string caption = dialog.windowTitle().toStdString();
        if (auto step = TakeStep<DialogStep>([&](auto& next) { return next.caption == caption; }))
            step->steps(WindowOf(&dialog));
        else if (otherDialogs)
            otherDialogs(WindowOf(&dialog));
        else
            FailUnexpected(DialogStep{caption});
    }

    std::deque<Step> steps;
    std::function<Answer(const MessageBox&)> otherBoxes;
    std::function<void(const Window&)> otherDialogs;
    std::function<std::optional<std::filesystem::path>()> otherFileDialogs;
    std::vector<MessageBox> boxes;
    std::filesystem::path proposal;
};

Driver::Driver() : Script(std::make_unique<State>())
{
    // The application object must exist before a Driver is made.
    qApp->installEventFilter(Script.get());
}

Driver::~Driver()
{
    // Steps left over mean that an expected window did not appear, so the test fails even if its
    // other checks passed.
    for (const Step& step : Script->steps)
        ADD_FAILURE() << "never shown: " << Describe(step);
}

void Driver::ExpectBox(const std::string& text, Answer answer)
{
    Script->steps.emplace_back(BoxStep{text, answer});
}

void Driver::ExpectDialog(const std::string& caption, std::function<void(const Window&)> steps)
{
    Script->steps.emplace_back(DialogStep{caption, std::move(steps)});
}

void Driver::ExpectFileDialog(std::optional<std::filesystem::path> choice)
{
    Script->steps.emplace_back(FileStep{std::move(choice)});
}

void Driver::ExpectFileDialogListing(std::filesystem::path folder,
                                     std::function<void(const std::map<std::string, std::string>&)> check)
{
    Script->steps.emplace_back(ListingStep{std::move(folder), std::move(check)});
}

void Driver::OnOtherBoxes(std::function<Answer(const MessageBox&)> answer)
{
    Script->otherBoxes = std::move(answer);
}

void Driver::OnOtherDialogs(std::function<void(const Window&)> steps)
{
    Script->otherDialogs = std::move(steps);
}

void Driver::OnOtherFileDialogs(std::function<std::optional<std::filesystem::path>()> choose)
{
    Script->otherFileDialogs = std::move(choose);
}

void Driver::OnDispatch(std::function<bool()> step)
{
    // Runs the step from the event loop, also from that of a modal dialog, and queues it again
    // until it returns true. State is the context, so a call still pending when the Driver goes is
    // dropped.
    const auto attempt = [this, step = std::move(step)] {
        if (!step())
            OnDispatch(step);
    };
    QMetaObject::invokeMethod(Script.get(), attempt, Qt::QueuedConnection);
}

const std::vector<MessageBox>& Driver::Boxes() const
{
    return Script->boxes;
}

std::filesystem::path Driver::ProposedFileName() const
{
    return Script->proposal;
}

std::string Driver::CatchFatalError(const std::function<void()>& action)
{
    // While the redirect lives, boxes are handled by this function. One with the Stop icon is
    // thrown as an exception, which unwinds the action at that point; others are answered with Ok.
    // The box is stored before the throw, so Boxes() holds the fatal one too.
    const MessageBoxRedirect redirect([this](const MessageBox& box) {
        Script->boxes.push_back(box);
        if (box.icon == BoxIcon::Stop)
            throw MessageBox(box);
        return Answer::Ok;
    });
    try {
        action();
    } catch (const MessageBox& fatal) {
        return fatal.text;
    }
    ADD_FAILURE() << "there was no fatal error";
    return {};
}

Window Driver::Main() const
{
    return WindowOf(&MainWidget());
}

Window Driver::Client() const
{
    return WindowOf(MainWidget().centralWidget());
}

std::optional<Window> Driver::Find(const std::string& name) const
{
    const QString wanted = QString::fromStdString(name);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The name may be an object name or a title, and hidden windows do not count.
        if (window->isVisible() && (window->objectName() == wanted || window->windowTitle() == wanted))
            return WindowOf(window);
    }
    return std::nullopt;
}

void Driver::ElapseTimers(std::chrono::milliseconds time) const
{
    // The due timers are gathered first, so each fires at most once per call. Time does not add up
    // between calls: two calls with 1500 ms do not fire a 2500 ms timer. QPointer and the second
    // isActive() cover timers that an earlier tick deleted or stopped.
    QList<QPointer<QTimer>> due;
    for (QTimer* timer : qApp->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
        if (timer->isActive() && timer->intervalAsDuration() <= time)
            due << timer;
    }
    for (const QPointer<QTimer>& timer : due) {
        if (timer && timer->isActive()) {
            QTimerEvent tick(timer->timerId());
            // Calling event() directly goes past the application's event filter, which would
            // swallow a tick that was sent in the usual way.
            static_cast<QObject*>(timer)->event(&tick);
        }
    }
    Settle();
}

void Driver::Settle()
{
    // An event may post another: a command posts a layout, and the layout a repaint.
    constexpr int Rounds = 3;
    for (int round = 0; round < Rounds; ++round)
        QCoreApplication::processEvents();
    // processEvents() can leave deleteLater() requests waiting, so they are carried out here; a
    // null receiver means those of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace varlow::test
