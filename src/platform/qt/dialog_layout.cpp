#include "platform/qt/dialog_layout.h"

#include "platform/qt/control_factory.h"
#include "platform/qt/native.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>

namespace varlow {
namespace {

using namespace layout;

constexpr int DialogMargin = 12;
constexpr int Spacing = 6;
constexpr int BlockSpacing = 12;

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
    return isText || item.align == Align::Left ? Qt::Alignment() : AlignmentOf(item);
}

QWidget* NewRule(QFrame::Shape shape)
{
    auto* rule = new QFrame;
    rule->setFrameStyle(static_cast<int>(shape) | QFrame::Sunken);
    return rule;
}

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
        for (int i = 0; i < std::ssize(cells); ++i) {
            const Item& cell = cells[i];
            if (IsLayout(cell))
                grid->addLayout(MakeLayout(cell), i / columns, i % columns);
            else if (cell.kind != Kind::Space)
                grid->addWidget(MakeWidget(cell), i / columns, i % columns, CellAlignment(cell));
            if (cell.stretch != 0)
                grid->setColumnStretch(i % columns, cell.stretch);
        }
        return grid;
    }

    QLayout* MakeForm(const Item& form)
    {
        QGridLayout* grid = MakeGrid(2, form.children);
        if (grid->columnStretch(1) == 0)
            grid->setColumnStretch(2, 1);
        return grid;
    }

    QLayout* MakeButtons(const Item& buttons)
    {
        QBoxLayout* row = MakeBox(QBoxLayout::LeftToRight, buttons.children);
        row->insertStretch(0, 1);
        row->setContentsMargins(0, Spacing, 0, 0);
        for (const Item& button : buttons.children)
            static_cast<QPushButton*>(Controls.at(button.id))->setAutoDefault(true);
        DefaultButton = static_cast<QPushButton*>(Controls.at(buttons.children.front().id));
        return row;
    }

    QWidget* MakeWidget(const Item& item)
    {
        if (item.kind == Kind::Group)
            return Register(NewGroup(item), item);
        if (item.kind == Kind::Pages)
            return NewPages(item);

        QWidget* control = NewControl(item);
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
        if (item.id != NoControl) {
            widget->setProperty("control", item.id);
            Controls[item.id] = widget;
        }
        return widget;
    }

    QWidget* NewGroup(const Item& item)
    {
        auto* group = new QGroupBox(ToQt(item.text));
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

} // namespace

ControlMap BuildDialog(QWidget& dialog, const Item& content)
{
    Builder builder;
    QLayout* layout = builder.MakeLayout(content);
    layout->setContentsMargins(DialogMargin, DialogMargin, DialogMargin, DialogMargin);
    layout->setSizeConstraint(IsResizable(content) ? QLayout::SetMinimumSize : QLayout::SetFixedSize);
    dialog.setLayout(layout);

    if (builder.DefaultButton)
        builder.DefaultButton->setDefault(true);
    for (std::size_t i = 1; i < builder.TabOrder.size(); ++i)
        QWidget::setTabOrder(builder.TabOrder[i - 1], builder.TabOrder[i]);
    return builder.Controls;
}

} // namespace varlow
