/*
 * Draws on the picture of a canvas window or on a bitmap, through one QPainter that stays open as
 * long as the TDC lives. Lines are collected, and whatever else needs the painter gets it from
 * State::Painter, which draws the waiting lines first; that keeps the order of drawing and the pen
 * each line was meant for. Meanwhile the touched area grows, and the destructor reports it to the
 * window in one piece. Qt allows one active painter per image, so two TDCs must not share a
 * picture at the same time.
 */
#include "platform/device_context.h"

#include "platform/qt/canvas_widget.h"

#include <QPainter>
#include <QPainterPath>

#include <cstdlib>
#include <limits>
#include <vector>

namespace varlow {
namespace {

// The pixel before `to`. A thin pen draws both ends of a line, so it is made to stop there.
QPoint LastPixel(Point from, Point to)
{
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    const int length = std::max(std::abs(dx), std::abs(dy));
    // The longer axis steps back by one, the shorter one only if it covers more than half that
    // length: from (0, 0) to (10, 4) the last pixel is (9, 4), to (10, 6) it is (9, 5).
    const auto step = [length](int delta) { return 2 * delta > length ? 1 : -2 * delta > length ? -1 : 0; };
    return {to.x - step(dx), to.y - step(dy)};
}

// `corner` is a diameter, while Qt takes radii. Zero or less gives square corners.
QPainterPath RoundedPath(const QRect& rect, int corner)
{
    QPainterPath path;
    path.addRoundedRect(rect, corner / 2.0, corner / 2.0);
    return path;
}

} // namespace

struct TDC::State {
    State(QImage& image, CanvasWidget* shownIn) : painter(&image), window(shownIn) {}

    // Lines wait until something else is drawn, because Qt draws many at once much faster than one by one.
    QPainter& Painter()
    {
        if (!lines.empty())
            painter.drawLines(lines.data(), static_cast<int>(lines.size()));
        lines.clear();
        return painter;
    }

    void Touch(Point point)
    {
        drawn = {std::min(drawn.left, point.x), std::min(drawn.top, point.y), std::max(drawn.right, point.x),
                 std::max(drawn.bottom, point.y)};
    }

    // Taking both corners as points lets a rectangle with swapped sides count as well.
    void Touch(Rect rect)
    {
        Touch(Point{rect.left, rect.top});
        Touch(Point{rect.right, rect.bottom});
    }

    static constexpr int Far = std::numeric_limits<int>::max();

    QPainter painter;
    // Null when drawing on a bitmap, which has nothing to reveal.
    CanvasWidget* window;
    std::vector<QLine> lines;
    RasterOp operation = RasterOp::Copy;
    int penWidth = 1;
    // Lines reach beyond their end points by part of the pen's width, so the widest pen used sets
    // the margin in the destructor.
    int widestPen = 1;
    // Inside out while nothing is drawn: the first point replaces all four sides, and the
    // destructor skips Reveal as long as left exceeds right.
    Rect drawn{Far, Far, -Far, -Far};
};

TDC::TDC(TCanvasWindow& window)
{
    auto& widget = WidgetOf<CanvasWidget>(window);
    Context = std::make_unique<State>(widget.Picture(), &widget);
}

TDC::TDC(TBitmap& bitmap) : Context(std::make_unique<State>(bitmap.Native().image, nullptr)) {}

TDC::~TDC()
{
    // The last lines may still be waiting, and they must be in the picture before the window shows
    // it.
    Context->Painter().end();
    const int margin = Context->widestPen + 1;
    if (Context->window && Context->drawn.left <= Context->drawn.right)
        Context->window->Reveal(ToQt(Context->drawn).adjusted(-margin, -margin, margin, margin));
}

void TDC::SelectPen(const TPen& pen)
{
    // Waiting lines are drawn in the old pen before the new one takes over.
    Context->Painter().setPen(pen.Native().pen);
    Context->penWidth = pen.Native().pen.width();
    Context->widestPen = std::max(Context->widestPen, Context->penWidth);
}

RasterOp TDC::SetRasterOp(RasterOp operation)
{
    // Asking for the operation already in force leaves the waiting lines in their batch.
    if (operation != Context->operation)
        Context->Painter().setCompositionMode(operation == RasterOp::Xor ? QPainter::RasterOp_SourceXorDestination
                                                                         : QPainter::CompositionMode_SourceOver);
    return std::exchange(Context->operation, operation);
}

// A thin line leaves out its end point, so that under Xor two joined lines do not cancel the pixel
// they share. A line of no length draws nothing.
void TDC::Line(Point from, Point to)
{
    if (from == to)
        return;
    Context->lines.emplace_back(ToQt(from), Context->penWidth == 1 ? LastPixel(from, to) : ToQt(to));
    Context->Touch(from);
    Context->Touch(to);
}

void TDC::Polyline(std::span<const Point> points)
{
    for (std::size_t i = 1; i < points.size(); ++i)
        Line(points[i - 1], points[i]);
}

// Right and bottom lie outside: from 0 to 10, the outline covers pixels 0 to 9. Swapped sides are
// put in order first.
void TDC::Rectangle(Rect rect)
{
    const auto [left, right] = std::minmax(rect.left, rect.right);
    const auto [top, bottom] = std::minmax(rect.top, rect.bottom);
    const Point corners[] = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}, {left, top}};
    Polyline(corners);
}

void TDC::Ellipse(Rect rect)
{
    // Qt's thin outline reaches one pixel past the width and height it is given.
    Context->Painter().drawEllipse(ToQt(rect).adjusted(0, 0, -1, -1));
    Context->Touch(rect);
}

void TDC::RoundRect(Rect rect, int corner, Rgb inside)
{
    // Two filled shapes, because a stroked curve comes out lopsided without antialiasing.
    QPainter& painter = Context->Painter();
    const int border = Context->penWidth;
    painter.fillPath(RoundedPath(ToQt(rect), corner), painter.pen().color());
    // The inner diameter shrinks by the border on both sides, which keeps the rim even round the
    // curve: corner 12 and border 1 leave 10.
    painter.fillPath(RoundedPath(ToQt(rect).adjusted(border, border, -border, -border), corner - 2 * border),
                     ToQt(inside));
    Context->Touch(rect);
}

void TDC::FillRoundRect(Rect rect, int corner, const FillPattern& pattern)
{
    const int side = static_cast<int>(pattern.size());
    // Each byte is a row, its highest bit leftmost; clear bits come out black, set bits white. The
    // image merely refers to the pattern's bytes until the conversion copies them.
    QImage tile(pattern.data(), side, side, 1, QImage::Format_Mono);
    tile.setColorTable({ToQt(BlackRgb).rgb(), ToQt(WhiteRgb).rgb()});
    Context->Painter().fillPath(RoundedPath(ToQt(rect), corner), tile.convertToFormat(QImage::Format_RGB32));
    Context->Touch(rect);
}

void TDC::Fill(Rect rect, Rgb colour)
{
    Context->Painter().fillRect(ToQt(rect), ToQt(colour));
    Context->Touch(rect);
}

// `align` says which point of the upper edge `top` is: a text 30 wide at x = 100 starts at 100, at
// 85 when centred and at 70 when aligned right.
void TDC::Text(Point top, std::string_view text, const TFont& font, Rgb colour, TextAlign align,
               std::optional<Rgb> background)
{
    const Size extent = font.TextExtent(text);
    top.x -= align == TextAlign::Centre ? extent.width / 2 : align == TextAlign::Right ? extent.width : 0;
    const Rect box = Rect::At(top, extent);
    if (background)
        Fill(box, *background);

    QPainter& painter = Context->Painter();
    // The painter has one pen for text and lines, so the one from SelectPen must be put back.
    const QPen linePen = painter.pen();
    painter.setPen(ToQt(colour));
    painter.setFont(font.Native().font);
    // Qt places text by its baseline, which lies the font's ascent below the top.
    painter.drawText(top.x, top.y + font.Native().metrics.ascent(), ToQt(text));
    painter.setPen(linePen);
    Context->Touch(box);
}

void TDC::Draw(const TBitmap& bitmap, Point corner, int zoom)
{
    const Size extent = bitmap.Extent();
    const Rect target = Rect::At(corner, {extent.width * zoom, extent.height * zoom});
    Context->Painter().drawImage(ToQt(target), bitmap.Native().image);
    Context->Touch(target);
}

} // namespace varlow
