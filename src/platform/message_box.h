// Message boxes. They are modal over the dialog that is on top, else over the main window, and show plain text.
#pragma once

#include <functional>
#include <string>

namespace varlow {

enum class BoxIcon { None, Information, Question, Exclamation, Stop };
enum class BoxButtons { Ok, YesNo, YesNoDefaultNo, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

struct MessageBox {
    std::string caption;
    std::string text;
    BoxIcon icon = BoxIcon::None;
    BoxButtons buttons = BoxButtons::Ok;
};

// A Yes/No box must be answered with one of its buttons: Escape does not choose for the user.
Answer ShowMessageBox(const MessageBox& box);

// While it lives, message boxes go to a function instead of the screen: for programs that have no user.
class MessageBoxRedirect {
public:
    explicit MessageBoxRedirect(std::function<Answer(const MessageBox&)> answer);
    ~MessageBoxRedirect();
    MessageBoxRedirect(const MessageBoxRedirect&) = delete;
    MessageBoxRedirect& operator=(const MessageBoxRedirect&) = delete;

private:
    std::function<Answer(const MessageBox&)> Previous;
};

} // namespace varlow
