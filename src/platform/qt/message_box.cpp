/*
 * Shows a modal message box and returns the button chosen as an Answer. ShowMessageBox first looks
 * at Redirect; if a MessageBoxRedirect has set it, that function answers and no widget is made.
 * Otherwise the icon and buttons are mapped to Qt's, BoxWidget fits its width to the text, and
 * AnswerOf maps the result of RunModally back.
 */
#include "platform/message_box.h"

#include "platform/qt/native.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace varlow {
namespace {

constexpr int LongestLine = 110;
constexpr double LargestShareOfScreen = 0.45;

std::function<Answer(const MessageBox&)> Redirect;

// Qt would take Escape or the close box for No, which can mean "throw my changes away".
class BoxWidget : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    void SetPlainText(QString text)
    {
        // A line must not be broken at the blank before a closing mark.
        for (const QChar mark : {u'?', u'!'})
            text.replace(QString(u' ') + mark, QString(QChar::Nbsp) + mark);
        setTextFormat(Qt::PlainText);
        // The text has to be in the label before WidenForText measures it.
        setText(text);
        WidenForText();
    }

private:
    // Left to itself, Qt wraps a sentence of some sixty characters.
    void WidenForText()
    {
        // The label is found by the name that Qt gives it inside QMessageBox; without it or the
        // grid, Qt's own wrapping stays.
        auto* label = findChild<QLabel*>("qt_msgbox_label");
        auto* grid = qobject_cast<QGridLayout*>(layout());
        if (!label || !grid)
            return;
        // Unwrapped, the label's size hint is the width of its longest line.
        label->setWordWrap(false);
        const int limit = std::min(LongestLine * fontMetrics().averageCharWidth(),
                                   qRound(screen()->availableSize().width() * LargestShareOfScreen));
        // Text that needs 500 pixels gets 500. With characters averaging 7 pixels and 1600 pixels
        // of available width, the limit is the smaller of 770 and 720, so a longer line gets 720.
        grid->setColumnMinimumWidth(grid->columnCount() - 1, std::min(label->sizeHint().width(), limit));
    }

    bool NeedsAnswer() const { return standardButtons().testFlag(Yes); }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (!NeedsAnswer() || !event->matches(QKeySequence::Cancel))
            QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override
    {
        // A question closes only once a button has been clicked; boxes without Yes keep Qt's
        // handling.
        if (NeedsAnswer() && !clickedButton())
            event->ignore();
        else
            QMessageBox::closeEvent(event);
    }
};

QMessageBox::Icon IconOf(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Information:
        return QMessageBox::Information;
    case BoxIcon::Question:
        return QMessageBox::Question;
    case BoxIcon::Exclamation:
        return QMessageBox::Warning;
    case BoxIcon::Stop:
        return QMessageBox::Critical;
    default:
        return QMessageBox::NoIcon;
    }
}

struct ButtonSet {
    QMessageBox::StandardButton byDefault;
    QMessageBox::StandardButton other;
};

ButtonSet ButtonsOf(BoxButtons buttons)
{
    switch (buttons) {
    case BoxButtons::YesNo:
        return {QMessageBox::Yes, QMessageBox::No};
    case BoxButtons::YesNoDefaultNo:
        return {QMessageBox::No, QMessageBox::Yes};
    case BoxButtons::RetryCancel:
        return {QMessageBox::Retry, QMessageBox::Cancel};
    default:
        // NoButton is zero, so combining the two leaves Ok alone.
        return {QMessageBox::Ok, QMessageBox::NoButton};
    }
}

Answer AnswerOf(int button)
{
    switch (button) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Retry:
        return Answer::Retry;
    default:
        return Answer::Cancel;
    }
}

} // namespace

Answer ShowMessageBox(const MessageBox& box)
{
    if (Redirect)
        return Redirect(box);

    const ButtonSet buttons = ButtonsOf(box.buttons);
    BoxWidget widget(IconOf(box.icon), ToQt(box.caption), {}, buttons.byDefault | buttons.other, ActiveOwner());
    widget.SetPlainText(ToQt(box.text));
    widget.setDefaultButton(buttons.byDefault);
    return AnswerOf(RunModally(widget));
}

MessageBoxRedirect::MessageBoxRedirect(std::function<Answer(const MessageBox&)> answer)
    : Previous(std::exchange(Redirect, std::move(answer)))
{
}

MessageBoxRedirect::~MessageBoxRedirect()
{
    // Redirects nest: the inner one puts back the outer one's function, or the empty one that
    // means real boxes. They must therefore end in the reverse order of their creation.
    Redirect = std::move(Previous);
}

} // namespace varlow
