#include "platform/qt/dialog_layout.h"

#include "platform/qt/control_widgets.h"
#include "platform/qt/native.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>

namespace varlow {
namespace {

using namespace layout;

constexpr int DialogMargin = 12;
constexpr int Spacing = 6;
constexpr int BlockSpacing = 12;
constexpr int FieldPadding = 14;
constexpr int DefaultEditWidth = 7;
constexpr int ComboLines = 20;

bool IsLayout(const Item& item)
{
    constexpr Kind Layouts[] = {Kind::Column, Kind::Row, Kind::Grid, Kind::Form, Kind::Buttons};
    return std::ranges::count(Layouts, item.kind) != 0;
}

bool HoldsList(const Item& item)
{
    return item.kind == Kind::List || std::ranges::any_of(item.children, HoldsList);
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

Qt::Alignment AlignmentOf(const Item& item)
{
    return item.align == Align::Centre ? Qt::AlignHCenter : item.align == Align::Right ? Qt::AlignRight : Qt::AlignLeft;
}

// A text aligns itself inside its cell; any other control keeps its size and is aligned as a whole.
Qt::Alignment CellAlignment(const Item& item)
{
    const bool isText = item.kind == Kind::Label || item.kind == Kind::Static;
    return isText || item.align == Align::Left ? Qt::Alignment() : AlignmentOf(item);
}

void ApplySize(QWidget& widget, const Item& item)
{
    const QFontMetrics metrics = widget.fontMetrics();
    const bool isField = item.kind == Kind::Edit || item.kind == Kind::Button;
    const int characters = item.characters == 0 && item.kind == Kind::Edit ? DefaultEditWidth : item.characters;
    const int width = characters * metrics.horizontalAdvance(u'0') + FieldPadding;
    if (characters != 0 && (item.wrapped || (isField && item.stretch == 0)))
        widget.setFixedWidth(width);
    else if (characters != 0)
        widget.setMinimumWidth(width);
    if (item.lines != 0)
        widget.setMinimumHeight(item.lines * (metrics.height() + 2) + 2);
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
                box->addWidget(MakeRule(item, direction == QBoxLayout::TopToBottom ? QFrame::HLine : QFrame::VLine));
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

    QWidget* MakeRule(const Item& item, QFrame::Shape shape)
    {
        auto* rule = new QFrame;
        rule->setFrameStyle(static_cast<int>(shape) | QFrame::Sunken);
        return Register(rule, item);
    }

    QWidget* MakeWidget(const Item& item)
    {
        QWidget* widget = NewWidget(item);
        if (item.fixedPitch)
            widget->setFont(FixedPitchFont());
        ApplySize(*widget, item);
        if (item.children.empty() && widget->focusPolicy() != Qt::NoFocus) {
            TabOrder.push_back(widget);
            if (MnemonicLabel)
                std::exchange(MnemonicLabel, nullptr)->setBuddy(widget);
        }
        return Register(widget, item);
    }

    QWidget* Register(QWidget* widget, const Item& item)
    {
        if (item.id != NoControl) {
            widget->setProperty("control", item.id);
            Controls[item.id] = widget;
        }
        return widget;
    }

    QWidget* NewWidget(const Item& item)
    {
        switch (item.kind) {
        case Kind::Group:
            return NewGroup(item);
        case Kind::Pages:
            return NewPages(item);
        case Kind::Label:
        case Kind::Static:
            return NewText(item);
        case Kind::Edit:
            return new EditWidget;
        case Kind::Button:
            return NewButton(item);
        case Kind::CheckBox:
            return new QCheckBox(ToQt(item.text));
        case Kind::Radio:
            return new RadioWidget(ToQt(item.text));
        case Kind::List:
            return new ListWidget;
        case Kind::Combo:
            return NewCombo();
        case Kind::Gauge:
            return NewGauge();
        case Kind::Slider:
            return new SliderWidget;
        default:
            return NewPlaceholder(item);
        }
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

    QWidget* NewText(const Item& item)
    {
        auto* label = new StaticWidget;
        label->setTextFormat(Qt::PlainText);
        label->setText(ToQt(item.text));
        label->setAlignment(AlignmentOf(item) | Qt::AlignVCenter);
        label->setWordWrap(item.wrapped);
        if (item.framed) {
            label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
            label->setMargin(2);
            label->setBackgroundRole(QPalette::AlternateBase); // not an edit's white, which invites typing
            label->setAutoFillBackground(true);
        }
        if (item.kind == Kind::Label && label->text().contains(u'&'))
            MnemonicLabel = label;
        return label;
    }

    static QWidget* NewButton(const Item& item)
    {
        auto* button = new QPushButton(ToQt(item.text));
        // Enter stays with OK after a click on one of the buttons among the fields.
        button->setAutoDefault(false);
        return button;
    }

    static QWidget* NewCombo()
    {
        auto* combo = new QComboBox;
        // A list with a scroll bar; the style's own popup would fill the screen and measure every line.
        combo->setStyleSheet("combobox-popup: 0");
        combo->setMaxVisibleItems(ComboLines);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        static_cast<QListView*>(combo->view())->setUniformItemSizes(true);
        return combo;
    }

    static QWidget* NewGauge()
    {
        auto* gauge = new QProgressBar;
        gauge->setValue(0);
        return gauge;
    }

    static QWidget* NewPlaceholder(const Item& item)
    {
        auto* place = new QWidget;
        place->setFixedSize(ToQt(item.pixels));
        return place;
    }

    QLabel* MnemonicLabel = nullptr;
};

} // namespace

ControlMap BuildDialog(QWidget& dialog, const Item& content)
{
    Builder builder;
    QLayout* layout = builder.MakeLayout(content);
    layout->setContentsMargins(DialogMargin, DialogMargin, DialogMargin, DialogMargin);
    // Only a list has any use for more room.
    layout->setSizeConstraint(HoldsList(content) ? QLayout::SetMinimumSize : QLayout::SetFixedSize);
    dialog.setLayout(layout);

    if (builder.DefaultButton)
        builder.DefaultButton->setDefault(true);
    for (std::size_t i = 1; i < builder.TabOrder.size(); ++i)
        QWidget::setTabOrder(builder.TabOrder[i - 1], builder.TabOrder[i]);
    return builder.Controls;
}

} // namespace varlow
