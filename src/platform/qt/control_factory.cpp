/*
 * Turns one item of a dialog template into a Qt widget. NewControl picks the widget by the item's
 * kind, then sets the fixed-pitch font and only then the size, because ApplySize measures in the
 * widget's own font. Edits, lists, combo boxes and sliders come out empty; the control classes
 * find them later by id and fill them.
 */
#include "platform/qt/control_factory.h"

#include "platform/qt/control_widgets.h"
#include "platform/qt/native.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>

namespace varlow {
namespace {

using namespace layout;

constexpr int FieldPadding = 14;
constexpr int DefaultEditWidth = 7;
constexpr int ComboLines = 20;
constexpr QColor PlaceholderColour(48, 48, 48);

QWidget* NewText(const Item& item)
{
    auto* label = new StaticWidget;
    // QLabel would otherwise guess the format and render text that looks like markup as rich text.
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
    return label;
}

QWidget* NewButton(const Item& item)
{
    auto* button = new QPushButton(ToQt(item.text));
    // Enter stays with OK after a click on one of the buttons among the fields.
    button->setAutoDefault(false);
    return button;
}

QWidget* NewCombo()
{
    auto* combo = new QComboBox;
    // A list with a scroll bar; the style's own popup would fill the screen and measure every line.
    combo->setStyleSheet("combobox-popup: 0");
    combo->setMaxVisibleItems(ComboLines);
    // The width then follows from the minimum contents length and not from the longest line.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The cast relies on the view that QComboBox makes for itself being a QListView.
    static_cast<QListView*>(combo->view())->setUniformItemSizes(true);
    return combo;
}

QWidget* NewGauge()
{
    auto* gauge = new QProgressBar;
    // A new bar stands below its minimum and shows no text; from 0 on it shows a percentage.
    gauge->setValue(0);
    return gauge;
}

QWidget* NewPlaceholder(const Item& item)
{
    auto* place = new QWidget;
    // This resizes the widget at once, so TDialog::PlaceholderSize has an answer before the dialog
    // is laid out.
    place->setFixedSize(ToQt(item.pixels));
    // Not the role Window, whose colour the scroll bars of the window inside would inherit.
    QPalette colours;
    colours.setColor(QPalette::Dark, PlaceholderColour);
    place->setPalette(colours);
    place->setBackgroundRole(QPalette::Dark);
    place->setAutoFillBackground(true);
    return place;
}

QWidget* NewWidget(const Item& item)
{
    switch (item.kind) {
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
    // Other kinds become an empty area, into which TDialog::Place can put a window.
    default:
        return NewPlaceholder(item);
    }
}

// Widths count digits: an edit of 7 characters in a font with digits 8 pixels wide gets 7 * 8 + 14
// = 70 pixels. With 0 characters the width is left to Qt, except that an edit takes the default.
void ApplySize(QWidget& widget, const Item& item)
{
    const QFontMetrics metrics = widget.fontMetrics();
    const bool isField = item.kind == Kind::Edit || item.kind == Kind::Button;
    const int characters = item.characters == 0 && item.kind == Kind::Edit ? DefaultEditWidth : item.characters;
    const int width = characters * metrics.horizontalAdvance(u'0') + FieldPadding;
    // Wrapped text is fixed so that its line breaks, and with them its height, are settled. Edits
    // and buttons are fixed unless they may stretch; the others may grow.
    if (characters != 0 && (item.wrapped || (isField && item.stretch == 0)))
        widget.setFixedWidth(width);
    else if (characters != 0)
        widget.setMinimumWidth(width);
    if (item.lines != 0)
        widget.setMinimumHeight(item.lines * (metrics.height() + 2) + 2);
}

} // namespace

QWidget* NewControl(const Item& item)
{
    QWidget* widget = NewWidget(item);
    if (item.fixedPitch)
        widget->setFont(FixedPitchFont());
    ApplySize(*widget, item);
    return widget;
}

Qt::Alignment AlignmentOf(const Item& item)
{
    return item.align == Align::Centre ? Qt::AlignHCenter : item.align == Align::Right ? Qt::AlignRight : Qt::AlignLeft;
}

} // namespace varlow
