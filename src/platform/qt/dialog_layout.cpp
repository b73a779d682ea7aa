/*
 * Builds the widgets and layouts of a dialog from a tree of items, and can afterwards squeeze the
 * finished dialog into a smaller room. BuildDialog runs one Builder, whose MakeLayout and
 * MakeWidget call each other down the tree and gather the control map, the tab order and the
 * default button on the way. These are applied only after the dialog has taken over the layout.
 * FitIntoRoom works on that result: it knows the button row by the object name that MakeButtons
 * set, and moves the rest into a scroll area.
 */
#include "platform/qt/dialog_layout.h"

#include "platform/qt/control_factory.h"
#include "platform/qt/native.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>

#include <algorithm>

namespace varlow {
namespace {

using namespace layout;

constexpr int DialogMargin = 12;
const char* const ButtonRowName = "buttons";
constexpr int Spacing = 6;
constexpr int BlockSpacing = 12;

// Tells MakeBox and MakeGrid whether to nest a layout or add a widget. Groups and pages count as
// widgets, although they have a layout inside.
bool IsLayout(const Item& item)
{
    constexpr Kind Layouts[] = {Kind::Column, Kind::Row, Kind::Grid, Kind::Form, Kind::Buttons};
    return std::ranges::count(Layouts, item.kind) != 0;
}

bool Holds(const Item& item, Kind kind)
{
    return item.kind == kind ||
           std::ranges::any_of(item.children, [kind](const Item& child) { return Holds(child, kind); });
}

// Only a list has any use for more room, and it would dwarf a placeholder, which cannot grow with it.
bool IsResizable(const Item& content)
{
    return Holds(content, Kind::List) && !Holds(content, Kind::Placeholder);
}

// Groups, and columns that stand side by side, need more air between them than single controls.
int SpacingOf(const std::vector<Item>& items)
{
    // Looks one level down only. A row of two columns gets 12, and so does a row whose child is a
    // grid with a group in it; a row of plain buttons gets 6.
    const auto isBlock = [](const Item& item) {
        const bool holdsGroup = std::ranges::count(item.children, Kind::Group, &Item::kind) != 0;
        return item.kind == Kind::Group || item.kind == Kind::Column || holdsGroup;
    };
    return std::ranges::any_of(items, isBlock) ? BlockSpacing : Spacing;
}

// A text aligns itself inside its cell; any other control keeps its size and is aligned as a whole.
Qt::Alignment CellAlignment(const Item& item)
{
    const bool isText = item.kind == Kind::Label || item.kind == Kind::Static;
    // An empty alignment lets the widget fill its cell as far as its size policy allows.
    return isText || item.align == Align::Left ? Qt::Alignment() : AlignmentOf(item);
}

QWidget* NewRule(QFrame::Shape shape)
{
    auto* rule = new QFrame;
    rule->setFrameStyle(static_cast<int>(shape) | QFrame::Sunken);
    return rule;
}

// Serves one dialog. Layouts are made without a parent and come to belong to the dialog, or to a
// group, once they are set on it.
class Builder {
public:
    QLayout* MakeLayout(const Item& item)
    {
        switch (item.kind) {
        case Kind::Column:
            return MakeBox(QBoxLayout::TopToBottom, item.children);
        case Kind::Row:
            return MakeBox(QBoxLayout::LeftToRight, item.children);
        case Kind::Grid:
            return MakeGrid(item.columns, item.children);
        case Kind::Form:
            return MakeForm(item);
        case Kind::Buttons:
            return MakeButtons(item);
        default:
            // Wraps a single control or group in a box, so that the dialog or group around it
            // still gets a layout.
            return MakeBox(QBoxLayout::TopToBottom, {item});
        }
    }

    ControlMap Controls;
    std::vector<QWidget*> TabOrder;
    QPushButton* DefaultButton = nullptr;

private:
    QBoxLayout* MakeBox(QBoxLayout::Direction direction, const std::vector<Item>& items)
    {
        auto* box = new QBoxLayout(direction);
        box->setSpacing(SpacingOf(items));
        for (const Item& item : items) {
            // The stretch of a space is that of the gap itself. A rule runs across the box: a
            // horizontal line in a column, a vertical one in a row.
            if (item.kind == Kind::Space)
                box->addStretch(item.stretch);
            else if (item.kind == Kind::Rule)
                box->addWidget(NewRule(direction == QBoxLayout::TopToBottom ? QFrame::HLine : QFrame::VLine));
            else if (IsLayout(item))
                box->addLayout(MakeLayout(item), item.stretch);
            else
                box->addWidget(MakeWidget(item), item.stretch, CellAlignment(item));
        }
        return box;
    }

    QGridLayout* MakeGrid(int columns, const std::vector<Item>& cells)
    {
        auto* grid = new QGridLayout;
        grid->setSpacing(SpacingOf(cells));
        // Cells are numbered row by row: with 3 columns, cell 4 lands in row 1, column 1. A space
        // adds nothing but uses up its number, which leaves the cell blank. The number of columns
        // must not be zero.
        for (int i = 0; i < std::ssize(cells); ++i) {
            const Item& cell = cells[i];
            if (IsLayout(cell))
                grid->addLayout(MakeLayout(cell), i / columns, i % columns);
            else if (cell.kind != Kind::Space)
                grid->addWidget(MakeWidget(cell), i / columns, i % columns, CellAlignment(cell));
            // Stretch belongs to the whole column, so the last cell in it with a stretch other
            // than 0 decides, and a space may be that cell.
            if (cell.stretch != 0)
                grid->setColumnStretch(i % columns, cell.stretch);
        }
        return grid;
    }

    QLayout* MakeForm(const Item& form)
    {
        QGridLayout* grid = MakeGrid(2, form.children);
        // If no cell gave the second column a stretch, an empty third one takes the spare width,
        // and the fields stay close to their captions.
        if (grid->columnStretch(1) == 0)
            grid->setColumnStretch(2, 1);
        return grid;
    }

    QLayout* MakeButtons(const Item& buttons)
    {
        // The row comes first, because building it enters the buttons in Controls. There must be
        // at least one child, and each must be a push button with an id: at() throws for anything
        // that was not registered.
        QBoxLayout* row = MakeBox(QBoxLayout::LeftToRight, buttons.children);
        row->setObjectName(ButtonRowName);
        // Takes the free width on the left and so pushes the buttons to the right.
        row->insertStretch(0, 1);
        row->setContentsMargins(0, Spacing, 0, 0);
        for (const Item& button : buttons.children)
            static_cast<QPushButton*>(Controls.at(button.id))->setAutoDefault(true);
        DefaultButton = static_cast<QPushButton*>(Controls.at(buttons.children.front().id));
        return row;
    }

    QWidget* MakeWidget(const Item& item)
    {
        // Containers stay out of the tab order; the controls inside them join it by themselves.
        if (item.kind == Kind::Group)
            return Register(NewGroup(item), item);
        if (item.kind == Kind::Pages)
            return NewPages(item);

        QWidget* control = NewControl(item);
        // The label waits for the next control that can take the focus, which becomes its buddy:
        // after "&Name", an edit field gets the keyboard on Alt+N. The order of the items
        // therefore matters, both here and for the tab order.
        if (item.kind == Kind::Label && item.text.find('&') != std::string::npos) {
            MnemonicLabel = static_cast<QLabel*>(control);
        } else if (control->focusPolicy() != Qt::NoFocus) {
            TabOrder.push_back(control);
            if (MnemonicLabel)
                std::exchange(MnemonicLabel, nullptr)->setBuddy(control);
        }
        return Register(control, item);
    }

    QWidget* Register(QWidget* widget, const Item& item)
    {
        // The property leads from a widget back to its number, the map from the number to the
        // widget. If an id occurs twice, the map keeps the later widget.
        if (item.id != NoControl) {
            widget->setProperty("control", item.id);
            Controls[item.id] = widget;
        }
        return widget;
    }

    QWidget* NewGroup(const Item& item)
    {
        auto* group = new QGroupBox(ToQt(item.text));
        // Lays out the first child alone, which must exist; several controls go in under one
        // layout item.
        group->setLayout(MakeLayout(item.children.front()));
        return group;
    }

    QWidget* NewPages(const Item& item)
    {
        auto* pages = new QStackedWidget;
        for (const Item& page : item.children)
            pages->addWidget(MakeWidget(page));
        return pages;
    }

    QLabel* MnemonicLabel = nullptr;
};

// Its size hint is the room that it may take, not the fraction of its contents that Qt's scroll area would propose.
class ScrollingBody : public QScrollArea {
public:
    QSize sizeHint() const override { return Room; }

    QSize Room;
};

bool IsButtonRow(QLayoutItem& item)
{
    return item.layout() && item.layout()->objectName() == ButtonRowName;
}

// Everything but the buttons moves from the dialog's own layout into the body, in the same order and with the same
// stretch, so that it is laid out as before.
QWidget* TakeBody(QBoxLayout& root)
{
    auto* body = new QWidget;
    auto* layout = new QBoxLayout(root.direction(), body);
    layout->setContentsMargins({});
    layout->setSpacing(root.spacing());
    // The index moves on only past a button row, since takeAt shifts the later items down by one.
    for (int i = 0; i < root.count();) {
        if (IsButtonRow(*root.itemAt(i))) {
            ++i;
            continue;
        }
        // Read before takeAt, which removes the stretch along with the item.
        const int stretch = root.stretch(i);
        QLayoutItem* item = root.takeAt(i);
        if (QLayout* inner = item->layout()) {
            // A nested layout is its own item, so it moves as it is and must not be deleted. A
            // widget gets a new item in the new layout, so the old one is deleted below; that
            // leaves the widget alone.
            layout->addLayout(inner, stretch);
        } else if (QWidget* widget = item->widget()) {
            layout->addWidget(widget, stretch, item->alignment());
            delete item;
        } else {
            layout->addItem(item);
            layout->setStretch(layout->count() - 1, stretch);
        }
    }
    return body;
}

} // namespace

void FitIntoRoom(QWidget& dialog, QSize room)
{
    auto* root = qobject_cast<QBoxLayout*>(dialog.layout());
    // A dialog with a backdrop has the size of its picture.
    if (!root || root->sizeConstraint() == QLayout::SetNoConstraint)
        return;
    // Fonts and style must be settled and the layout up to date before the size is measured.
    dialog.ensurePolished();
    root->activate();
    const QSize natural = dialog.sizeHint();
    if (natural.width() <= room.width() && natural.height() <= room.height())
        return;

    auto* scrolling = new ScrollingBody;
    scrolling->setFrameShape(QFrame::NoFrame);
    scrolling->setWidgetResizable(true);
    scrolling->setWidget(TakeBody(*root));
    root->insertWidget(0, scrolling, 1);
    // The old constraint would hold the dialog at its full size, and the limits that it has
    // already set have to be lifted as well.
    root->setSizeConstraint(QLayout::SetDefaultConstraint);
    dialog.setMinimumSize(0, 0);
    dialog.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

    // A scroll bar takes room across its own direction.
    const int bar = scrolling->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrolling);
    // With a bar of 16, a dialog of 500 x 900 in a room of 800 x 600 scrolls down only: wanted is
    // 516 x 900, fitted 516 x 600.
    const bool scrollsDown = natural.height() > room.height();
    const bool scrollsAcross = natural.width() + (scrollsDown ? bar : 0) > room.width();
    const QSize wanted = natural + QSize(scrollsDown ? bar : 0, scrollsAcross ? bar : 0);
    const QSize fitted = wanted.boundedTo(room);

    // With the body's full size as the hint, the dialog's own hint shows how much margins and
    // buttons add. The difference from the fitted size then comes off the body: 480 x 820, with a
    // dialog hint of 500 x 900 and 516 x 600 to fit, becomes 496 x 520.
    scrolling->Room = scrolling->widget()->sizeHint();
    root->activate();
    scrolling->Room = (scrolling->Room - (dialog.sizeHint() - fitted)).expandedTo({0, 0});
    // Layouts remember size hints, so a changed Room counts only after this call.
    scrolling->updateGeometry();
    root->activate();
    dialog.setMaximumSize(wanted);
    dialog.resize(fitted);
}

ControlMap BuildDialog(QWidget& dialog, const Item& content)
{
    Builder builder;
    QLayout* layout = builder.MakeLayout(content);
    layout->setContentsMargins(DialogMargin, DialogMargin, DialogMargin, DialogMargin);
    layout->setSizeConstraint(IsResizable(content) ? QLayout::SetMinimumSize : QLayout::SetFixedSize);
    // Must precede the steps below: a button finds its dialog through its parents, and setTabOrder
    // needs both widgets in the same window.
    dialog.setLayout(layout);

    if (builder.DefaultButton)
        builder.DefaultButton->setDefault(true);
    // Links neighbours in pairs, A to B and then B to C. With fewer than two controls there is
    // nothing to link.
    for (std::size_t i = 1; i < builder.TabOrder.size(); ++i)
        QWidget::setTabOrder(builder.TabOrder[i - 1], builder.TabOrder[i]);
    return builder.Controls;
}

} // namespace varlow
