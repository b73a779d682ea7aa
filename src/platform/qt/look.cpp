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

constexpr const char* BaseStyle = "Fusion";

// Draws buttons and frames as plain boxes. All sizes stay those of the raised look, so nothing moves at a switch.
class FlatStyle : public QProxyStyle {
public:
    FlatStyle() : QProxyStyle(BaseStyle) {}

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
        painter.save();
        painter.setPen(option.palette.color(option.state & State_HasFocus ? QPalette::Highlight : QPalette::Dark));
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
    QStyle* style = raised ? QStyleFactory::create(BaseStyle) : new FlatStyle;
    if (!style)
        return false;
    QApplication::setStyle(style);
    current = raised;
    return true;
}

} // namespace varlow
