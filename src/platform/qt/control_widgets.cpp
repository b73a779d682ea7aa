#include "platform/qt/control_widgets.h"

#include "platform/qt/native.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace varlow {
namespace {

// Draws a line of a list with its tabs expanded.
class TabbedLine : public QStyledItemDelegate {
public:
    explicit TabbedLine(ListWidget& list) : QStyledItemDelegate(&list), List(list) {}

private:
    static constexpr int Margin = 4;

    // Calls `visit` with each column's text and its distance from the left edge; returns the width of them all.
    template <class Visit>
    int LayOut(const QFontMetricsF& metrics, const QModelIndex& index, Visit visit) const
    {
        const qreal digit = metrics.horizontalAdvance(u'0');
        const QStringList columns = index.data().toString().split(u'\t');
        qreal x = 0;
        for (int i = 0; i + 1 < columns.size(); ++i) {
            const qreal next = i < std::ssize(List.TabStops) ? List.TabStops[i] * digit
                                                             : x + metrics.horizontalAdvance(columns[i]) + digit;
            visit(metrics.elidedText(columns[i], Qt::ElideMiddle, next - x - digit / 2), Margin + qRound(x));
            x = next;
        }
        visit(columns.back(), Margin + qRound(x));
        return qRound(x + metrics.horizontalAdvance(columns.back())) + 2 * Margin;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        if (selected)
            painter->fillRect(option.rect, option.palette.highlight());
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(option.font);
        LayOut(QFontMetricsF(option.font), index, [&](const QString& text, int x) {
            painter->drawText(option.rect.adjusted(x, 0, 0, 0), Qt::AlignVCenter | Qt::TextSingleLine, text);
        });
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {LayOut(QFontMetricsF(option.font), index, [](const QString&, int) {}), option.fontMetrics.height() + 2};
    }

    const ListWidget& List;
};

void CallOnLeftButton(const QMouseEvent& event, const std::function<void()>& handler)
{
    if (event.button() == Qt::LeftButton && handler)
        handler();
}

} // namespace

void StaticWidget::mousePressEvent(QMouseEvent* event)
{
    CallOnLeftButton(*event, Clicked);
}

void StaticWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    CallOnLeftButton(*event, DoubleClicked);
}

int EditWidget::Number() const
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(
        std::clamp<long long>(std::strtoll(text().toUtf8().constData(), nullptr, 10), Limits::min(), Limits::max()));
}

bool EditWidget::IsInRange() const
{
    return !Range || Number() == Range->tolerated || (Number() >= Range->min && Number() <= Range->max);
}

void EditWidget::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // The user is not done with the field when another window comes to the front or the dialog closes.
    const bool movedOn = event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    if (!FocusLost || !movedOn || !isVisible())
        return;

    const bool mouseWasDown = QGuiApplication::mouseButtons() != Qt::NoButton;
    FocusLost();
    // A message box of the handler's has then swallowed the release, and the press is yet to reach its button.
    auto* pressed = qobject_cast<QAbstractButton*>(window()->focusWidget());
    if (pressed && mouseWasDown && QGuiApplication::mouseButtons() == Qt::NoButton)
        QMetaObject::invokeMethod(
            pressed, [pressed] { pressed->setDown(false); }, Qt::QueuedConnection);
}

void RadioWidget::BecomeTabStopOfGroup()
{
    for (QRadioButton* button : parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        button->setFocusPolicy(button == this ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioWidget::keyPressEvent(QKeyEvent* event)
{
    QRadioButton::keyPressEvent(event);
    // An arrow key moves the mark without the signal of a click, so nobody would hear of the new choice.
    auto* reached = qobject_cast<QRadioButton*>(window()->focusWidget());
    if (reached && reached != this)
        reached->click();
}

void ListWidget::Lines::Replace(int count, std::function<std::string(int)> lineAt)
{
    beginResetModel();
    Count = count;
    LineAt = std::move(lineAt);
    endResetModel();
}

int ListWidget::Lines::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count;
}

QVariant ListWidget::Lines::data(const QModelIndex& index, int role) const
{
    return role == Qt::DisplayRole ? QVariant(ToQt(LineAt(index.row()))) : QVariant();
}

ListWidget::ListWidget()
{
    Model->setParent(this);
    setModel(Model);
    setItemDelegate(new TabbedLine(*this));
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
}

void ListWidget::SetLines(int count, std::function<std::string(int)> lineAt)
{
    const QScopedValueRollback quietly(SelectingByProgram, true);
    Model->Replace(count, std::move(lineAt));
    scrollToTop();
}

void ListWidget::Select(int index)
{
    const QScopedValueRollback quietly(SelectingByProgram, true);
    setCurrentIndex(Model->index(index));
    scrollTo(Model->index(index), PositionAtCenter);
}

// Only now does the list know how many lines it can show.
void ListWidget::showEvent(QShowEvent* event)
{
    QListView::showEvent(event);
    scrollTo(currentIndex(), PositionAtCenter);
}

void ListWidget::focusInEvent(QFocusEvent* event)
{
    const bool hadCurrentLine = currentIndex().isValid();
    QListView::focusInEvent(event);
    // Qt makes the first line current without selecting it, and the first arrow key would then skip that line.
    if (!hadCurrentLine)
        selectionModel()->clearCurrentIndex();
}

void ListWidget::keyPressEvent(QKeyEvent* event)
{
    if (selectionMode() == NoSelection)
        verticalScrollBar()->event(event);
    else
        QListView::keyPressEvent(event);
}

void ListWidget::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QListView::selectionChanged(selected, deselected);
    if (SelectionChanged && !SelectingByProgram)
        SelectionChanged();
}

SliderWidget::SliderWidget() : QSlider(Qt::Vertical)
{
    setTickPosition(TicksBothSides);
    // The position may still be corrected here, before it becomes the value.
    connect(this, &QSlider::actionTriggered, [this] {
        if (SnapToTicks)
            setSliderPosition(minimum() +
                              (sliderPosition() - minimum() + tickInterval() / 2) / tickInterval() * tickInterval());
    });
}

} // namespace varlow
