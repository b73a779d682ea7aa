// The raised and the flat look of the controls.
#include "platform/application.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <optional>

namespace varlow {
namespace {

class RaisedStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* details) const override
    {
        // The buttons of message boxes and file dialogs are to look like those of our own dialogs.
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 0 : QProxyStyle::styleHint(hint, option, widget, details);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        if (control != CC_Slider)
            return QProxyStyle::drawComplexControl(control, option, painter, widget);
        // Drawn in one go, the ticks sometimes take on the blue of the groove.
        QStyleOptionSlider part = *qstyleoption_cast<const QStyleOptionSlider*>(option);
        for (const SubControl next : {SC_SliderTickmarks, SC_SliderGroove, SC_SliderHandle}) {
            part.subControls = option->subControls & next;
            QProxyStyle::drawComplexControl(control, &part, painter, widget);
        }
    }
};

// Draws buttons and frames as plain boxes. All sizes stay those of the raised look, so nothing moves at a switch.
class FlatStyle : public RaisedStyle {
public:
    using RaisedStyle::RaisedStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        const QPalette& palette = option->palette;
        switch (element) {
        case PE_PanelButtonCommand:
            return DrawBox(*painter, *option, option->state & State_Sunken ? palette.mid() : palette.window());
        case PE_Frame:
        case PE_FrameLineEdit:
            return DrawBox(*painter, *option, Qt::NoBrush);
        default:
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }

private:
    static void DrawBox(QPainter& painter, const QStyleOption& option, const QBrush& fill)
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
        const bool isDefault = button && button->features.testFlag(QStyleOptionButton::DefaultButton);
        painter.save();
        painter.setPen(
            option.palette.color(isDefault || option.state & State_HasFocus ? QPalette::Highlight : QPalette::Dark));
        painter.setBrush(fill);
        painter.drawRect(option.rect.adjusted(0, 0, -1, -1));
        painter.restore();
    }
};

} // namespace

bool Set3DLook(bool raised)
{
    static std::optional<bool> current;
    if (current == raised)
        return true;
    QStyle* base = QStyleFactory::create("Fusion");
    if (!base)
        return false;
    QApplication::setStyle(raised ? new RaisedStyle(base) : new FlatStyle(base));
    current = raised;
    return true;
}

} // namespace varlow
