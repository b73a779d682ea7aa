/*
 * Carries the calls of the control classes over to the Qt widgets of a dialog. A control knows
 * just its dialog and its id; the widget is looked up anew at each use and cast to the type the
 * call needs. Handlers stored in a widget's field replace the one before, while those connected to
 * a Qt signal add up, so connecting twice runs both.
 */
#include "platform/controls.h"

#include "platform/qt/control_widgets.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/native.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QProgressBar>
#include <QRegularExpressionValidator>
#include <QStackedWidget>

#include <algorithm>

namespace varlow {
namespace {

// Throws when the template has no such control, or one of another kind.
template <class Widget = QWidget>
Widget& Find(const TDialog* dialog, ControlId id)
{
    return dynamic_cast<Widget&>(*WidgetOf<DialogWidget>(*dialog).Controls.at(id));
}

} // namespace

void TControl::Enable(bool enable) const
{
    Find(Dialog, Id).setEnabled(enable);
}

void TControl::Show(bool visible) const
{
    QWidget& widget = Find(Dialog, Id);
    // A page of a stack appears by becoming the current one, which hides the page before it.
    // Hiding a page does nothing here: it stays until another is shown.
    auto* pages = qobject_cast<QStackedWidget*>(widget.parentWidget());
    if (!pages)
        widget.setVisible(visible);
    else if (visible)
        pages->setCurrentWidget(&widget);
}

void TControl::SetFocus() const
{
    // Given the reason of the Tab key, an edit selects its text, so that typing replaces it.
    Find(Dialog, Id).setFocus(Qt::TabFocusReason);
}

void TStatic::SetText(std::string_view text) const
{
    Find<StaticWidget>(Dialog, Id).setText(ToQt(text));
}

void TStatic::OnClick(std::function<void()> handler) const
{
    Find<StaticWidget>(Dialog, Id).Clicked = std::move(handler);
}

void TStatic::OnDoubleClick(std::function<void()> handler) const
{
    Find<StaticWidget>(Dialog, Id).DoubleClicked = std::move(handler);
}

std::string TEdit::Text() const
{
    return Find<EditWidget>(Dialog, Id).text().toStdString();
}

void TEdit::SetText(std::string_view text) const
{
    auto& edit = Find<EditWidget>(Dialog, Id);
    // QLineEdit would cut a text longer than its limit, so the limit grows with it: a text of 12
    // characters raises a limit of 8 to 12, and it stays there.
    edit.setMaxLength(std::max(edit.maxLength(), static_cast<int>(ToQt(text).size())));
    edit.setText(ToQt(text));
    edit.selectAll();
    // The window's focus widget is set even while the window is inactive or not yet shown. In an
    // edit without the focus, the text would otherwise stay marked.
    if (edit.window()->focusWidget() != &edit)
        edit.deselect();
}

int TEdit::Number() const
{
    return Find<EditWidget>(Dialog, Id).Number();
}

void TEdit::SetNumber(int number) const
{
    SetText(std::to_string(number));
}

// Cuts a text that is already there. Called before SetText, the limit gives way to a longer text.
void TEdit::SetTextLimit(int characters) const
{
    Find<EditWidget>(Dialog, Id).setMaxLength(characters);
}

void TEdit::SetValidator(TRangeValidator range) const
{
    auto& edit = Find<EditWidget>(Dialog, Id);
    edit.Range = range;
    // The validator merely keeps out characters other than digits and signs; the range is checked
    // later, by IsValid or TDialog::CanClose. A second call therefore changes just the range.
    if (!edit.validator())
        edit.setValidator(new QRegularExpressionValidator(QRegularExpression("[-+0-9]*"), &edit));
}

bool TEdit::IsValid() const
{
    return Find<EditWidget>(Dialog, Id).IsInRange();
}

void TEdit::OnFocusLost(std::function<void()> handler) const
{
    Find<EditWidget>(Dialog, Id).FocusLost = std::move(handler);
}

// Works on push buttons, check boxes and radio buttons alike, as they share this base class.
void TButton::SetCaption(std::string_view caption) const
{
    Find<QAbstractButton>(Dialog, Id).setText(ToQt(caption));
}

void TButton::OnClick(std::function<void()> handler) const
{
    QObject::connect(&Find<QAbstractButton>(Dialog, Id), &QAbstractButton::clicked, std::move(handler));
}

bool TCheckBox::IsChecked() const
{
    return Find<QAbstractButton>(Dialog, Id).isChecked();
}

void TCheckBox::SetChecked(bool checked) const
{
    auto& button = Find<QAbstractButton>(Dialog, Id);
    // Qt would not let the last radio button of a group be cleared.
    const bool exclusive = button.autoExclusive();
    // While a button is being checked its group stays exclusive, so that the others lose their
    // mark.
    button.setAutoExclusive(exclusive && checked);
    button.setChecked(checked);
    button.setAutoExclusive(exclusive);
}

void TListBox::SetLines(std::vector<std::string> lines) const
{
    auto& list = Find<ListWidget>(Dialog, Id);
    // Counted first, because the lines are moved into the function below.
    const int count = static_cast<int>(lines.size());
    // These lines are all at hand, so each can be measured and the list can scroll to the end of
    // the widest.
    list.setUniformItemSizes(false);
    list.SetLines(count, [texts = std::move(lines)](int index) { return texts.at(index); });
}

void TListBox::SetLines(int count, std::function<std::string(int)> lineAt) const
{
    auto& list = Find<ListWidget>(Dialog, Id);
    // Otherwise every line would be fetched to be measured.
    list.setUniformItemSizes(true);
    list.SetLines(count, std::move(lineAt));
}

void TListBox::SetTabStops(std::vector<int> stops) const
{
    // Nothing is measured or painted again here, so the stops should be set before the lines.
    Find<ListWidget>(Dialog, Id).TabStops = std::move(stops);
}

void TListBox::DisableSelection() const
{
    // The arrow keys then move the scroll bar, as ListWidget::keyPressEvent sees to.
    Find<ListWidget>(Dialog, Id).setSelectionMode(QListView::NoSelection);
}

std::optional<int> TListBox::SelectedIndex() const
{
    const QModelIndexList selected = Find<ListWidget>(Dialog, Id).selectionModel()->selectedIndexes();
    return selected.empty() ? std::nullopt : std::optional(selected.front().row());
}

void TListBox::Select(int index) const
{
    Find<ListWidget>(Dialog, Id).Select(index);
}

void TListBox::OnSelectionChange(std::function<void()> handler) const
{
    Find<ListWidget>(Dialog, Id).SelectionChanged = std::move(handler);
}

void TListBox::OnDoubleClick(std::function<void()> handler) const
{
    // Qt sends this signal for a double click on a line, not for one on the empty space below.
    QObject::connect(&Find<ListWidget>(Dialog, Id), &QListView::doubleClicked, std::move(handler));
}

void TComboBox::SetLines(const std::vector<std::string>& lines) const
{
    auto& combo = Find<QComboBox>(Dialog, Id);
    QStringList texts;
    for (const std::string& line : lines)
        texts << ToQt(line);
    combo.clear();
    combo.addItems(texts);
    // Qt makes the first line current when an empty combo box is filled, and SelectedIndex would
    // report a choice that nobody made.
    combo.setCurrentIndex(-1);
}

std::optional<int> TComboBox::SelectedIndex() const
{
    const int index = Find<QComboBox>(Dialog, Id).currentIndex();
    return index < 0 ? std::nullopt : std::optional(index);
}

void TComboBox::OnSelectionChange(std::function<void()> handler) const
{
    // This signal comes from the user alone, even for the same line again. The one for a changed
    // index would also run the handler during SetLines.
    QObject::connect(&Find<QComboBox>(Dialog, Id), &QComboBox::activated, std::move(handler));
}

void TGauge::SetPercent(int percent) const
{
    auto& gauge = Find<QProgressBar>(Dialog, Id);
    percent = std::clamp(percent, 0, 100);
    if (percent == gauge.value())
        return;
    // Left to itself, the bar would paint at every step.
    gauge.setUpdatesEnabled(false);
    gauge.setValue(percent);
    // This schedules a single paint for the event loop, and several steps can share it.
    gauge.setUpdatesEnabled(true);
}

void TVSlider::SetScale(Scale scale) const
{
    auto& slider = Find<SliderWidget>(Dialog, Id);
    // A new range can push the value to one of its ends, which must not reach the OnChange
    // handler.
    const QSignalBlocker quietly(slider);
    slider.setRange(scale.min, scale.max);
    slider.setTickInterval(scale.tickGap);
    slider.setPageStep(scale.tickGap);
    // With a gap of 10, a step of 1 from 10 to 11 would be snapped straight back to 10.
    slider.setSingleStep(scale.snapToTicks ? scale.tickGap : 1);
    slider.SnapToTicks = scale.snapToTicks;
}

int TVSlider::Position() const
{
    return Find<SliderWidget>(Dialog, Id).value();
}

void TVSlider::SetPosition(int position) const
{
    auto& slider = Find<SliderWidget>(Dialog, Id);
    const QSignalBlocker quietly(slider);
    // Qt clamps the value to the range, so SetScale has to come first. A value set here is not
    // snapped.
    slider.setValue(position);
}

void TVSlider::OnChange(std::function<void()> handler) const
{
    QObject::connect(&Find<SliderWidget>(Dialog, Id), &QSlider::valueChanged, std::move(handler));
}

} // namespace varlow
