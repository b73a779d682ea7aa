// The editor window with a level fitted into 1920 x 1080. Every figure but the bare loop's includes the way of the
// event into the window, and the way of the pixels out to the window system's buffer.
#include "bench_support.h"
#include "core/level_lumps.h"
#include "edit/anchors.h"
#include "edit/map_view.h"
#include "edit/object_store.h"
#include "editor/editor_client.h"
#include "platform/application.h"
#include "platform/qt/native.h"
#include "resources/commands.h"
#include "shell/main_frame.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include <vector>

namespace varlow::bench {
namespace {

// The viewport size that a session aims at. It is also the far corner of the selecting drag and
// the size of the bare loop's image, so the figures cover the same number of pixels.
constexpr QSize MapSize{1920, 1080};

// Holds the application with its editor window for one benchmark function. The static members go
// through MainFrame(), so they may be called only while a Session is alive, even where the object
// itself is not named.
class Session : public TApplication {
public:
    Session(const benchmark::State& state, CommandId mode)
    {
        TApplication::InitInstance();
        MainFrame().StartEditor(OpenLevel(state), false);
        ProcessPendingMessages();
        QWidget& frame = WidgetOf(MainFrame());
        // The frame is larger than the map view by its borders and bars, so it grows by the
        // missing part only. A frame of 1000 x 800 around a view of 900 x 600 becomes 2020 x 1280.
        // The messages before this must be handled first, or the view may not have its laid-out
        // size yet.
        frame.resize(frame.size() + MapSize - Map().size());
        ProcessPendingMessages();
        // Centred only after the resize, as the view's size is part of what the map is fitted to.
        Give(Cmd::CenterMap);
        Give(mode);
    }

    static TEditorClient& Editor() { return *MainFrame().Editor(); }

    // Empties the message queue too, so that a repaint the command asks for falls into the
    // iteration that caused it, not into a later one.
    static void Give(CommandId command)
    {
        MainFrame().SendCommand(command);
        ProcessPendingMessages();
    }

    void Mouse(QEvent::Type type, Point point)
    {
        // Changed before the event is built, because Qt counts the pressed button among the held
        // ones in a press, and no longer in a release. A move leaves it alone, so a move after a
        // press is a drag.
        if (type != QEvent::MouseMove)
            Held.setFlag(Qt::LeftButton, type == QEvent::MouseButtonPress);
        // Qt expects a move to name no button as its cause. The held buttons are passed apart from
        // that.
        QMouseEvent event(type, ToQt(point), ToQt(point), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          Held, {});
        QCoreApplication::sendEvent(&Map(), &event);
        ProcessPendingMessages();
    }

    // Drags a frame across the whole view. It starts outside the upper left corner, where a fitted
    // level has no object that the press could grab instead.
    void SelectEverything()
    {
        const Point corner{MapSize.width(), MapSize.height()};
        Mouse(QEvent::MouseButtonPress, {-100, -100});
        Mouse(QEvent::MouseMove, corner);
        Mouse(QEvent::MouseButtonRelease, corner);
    }

    // The number counts objects of the current mode, and the result is in window coordinates. It
    // holds only until the map is moved or zoomed.
    static Point PlaceOf(int object) { return MapToWindow(ObjectAnchorPoint(Editor().Mode(), object)); }

private:
    std::unique_ptr<TFrameWindow> InitMainWindow() override { return std::make_unique<TMainFrame>("Benchmark"); }
    static QWidget& Map() { return *WidgetOf<QAbstractScrollArea>(Editor()).viewport(); }

    // Kept between calls of Mouse, as a drag is spread over several of them.
    Qt::MouseButtons Held;
};

// The least that drawing the level's lines can cost, to hold against FullRepaint.
void BareLineLoop(benchmark::State& state)
{
    const Session session(state, Cmd::LineDefsMode);
    std::vector<QLine> lines;
    // The session is needed only for its view, by which the coordinates are converted. That
    // happens ahead of the timed loop, which is left with the drawing.
    for (const LineDef& lineDef : LevelLineDefs)
        lines.emplace_back(ToQt(MapToWindow(StartOf(lineDef))), ToQt(MapToWindow(EndOf(lineDef))));
    QImage image(MapSize, QImage::Format_RGB32);
    for ([[maybe_unused]] const auto iteration : state) {
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setPen(Qt::white);
        for (const QLine& line : lines)
            painter.drawLine(line);
    }
}
BENCHMARK(BareLineLoop)->Apply(OnSmallAndLargeLevel);

void FullRepaint(benchmark::State& state, CommandId mode)
{
    const Session session(state, mode);
    for ([[maybe_unused]] const auto iteration : state) {
        // Invalidate only asks for a repaint. The painting happens while the messages are
        // processed, so both calls belong to the iteration.
        Session::Editor().Invalidate();
        ProcessPendingMessages();
    }
}
BENCHMARK_CAPTURE(FullRepaint, LineDefs, Cmd::LineDefsMode)->Apply(OnSmallAndLargeLevel);
BENCHMARK_CAPTURE(FullRepaint, Things, Cmd::ThingsMode)->Apply(OnSmallAndLargeLevel);
BENCHMARK_CAPTURE(FullRepaint, Vertices, Cmd::VerticesMode)->Apply(OnSmallAndLargeLevel);
BENCHMARK_CAPTURE(FullRepaint, Sectors, Cmd::SectorsMode)->Apply(OnSmallAndLargeLevel);

// The worst case: every move lands on another object, somewhere else in the level.
void PointerMove(benchmark::State& state, CommandId mode)
{
    constexpr int Stride = 37;
    Session session(state, mode);
    std::vector<Point> places;
    // Takes objects 0, 37, 74 and so on: 100 objects give three places. The level needs at least
    // one object of this mode, since the loop takes a remainder by the number of places.
    for (int object = 0; object < ObjectCount(Session::Editor().Mode()); object += Stride)
        places.push_back(Session::PlaceOf(object));
    std::size_t next = 0;
    for ([[maybe_unused]] const auto iteration : state)
        session.Mouse(QEvent::MouseMove, places[next++ % places.size()]);
}
BENCHMARK_CAPTURE(PointerMove, LineDefs, Cmd::LineDefsMode)->Apply(OnSmallAndLargeLevel);
BENCHMARK_CAPTURE(PointerMove, Things, Cmd::ThingsMode)->Apply(OnSmallAndLargeLevel);
BENCHMARK_CAPTURE(PointerMove, Vertices, Cmd::VerticesMode)->Apply(OnSmallAndLargeLevel);
BENCHMARK_CAPTURE(PointerMove, Sectors, Cmd::SectorsMode)->Apply(OnSmallAndLargeLevel);

void VertexDragStep(benchmark::State& state)
{
    Session session(state, Cmd::VerticesMode);
    const Point grip = Session::PlaceOf(VertexCount() / 2);
    session.Mouse(QEvent::MouseButtonPress, grip);
    int step = 0;
    // The offset in x runs from 2 to 64, then from 1 to 64 again and again, so two moves in a row
    // never give the same point. The button stays down to the end, which makes each move a step of
    // one long drag.
    for ([[maybe_unused]] const auto iteration : state)
        session.Mouse(QEvent::MouseMove, {grip.x + 1 + ++step % 64, grip.y + 20});
}
BENCHMARK(VertexDragStep)->Apply(OnSmallAndLargeLevel);

// From LineDefs to Sectors and back, which keeps everything selected.
void TwoModeChangesWithAllSelected(benchmark::State& state)
{
    Session session(state, Cmd::LineDefsMode);
    session.SelectEverything();
    for ([[maybe_unused]] const auto iteration : state) {
        Session::Give(Cmd::NextMode);
        Session::Give(Cmd::PrevMode);
    }
    // Read after the last change back to LineDefs. A count of zero would show that the drag had
    // selected nothing and that the time means little.
    state.counters["selected"] = Session::Editor().SelectedObjects().Size();
}
BENCHMARK(TwoModeChangesWithAllSelected)->Apply(OnSmallAndLargeLevel);

void DragStartWithAllSelected(benchmark::State& state, CommandId mode)
{
    Session session(state, mode);
    for ([[maybe_unused]] const auto iteration : state) {
        // Only the press and the first move are timed. Selecting before them and undoing after
        // them would otherwise be part of the figure.
        state.PauseTiming();
        session.SelectEverything();
        state.counters["selected"] = Session::Editor().SelectedObjects().Size();
        // A Thing is sure to stand inside a Sector, which a Sector's own middle need not.
        const Point start = mode == Cmd::SectorsMode ? MapToWindow(PositionOf(LevelThings[0])) : Session::PlaceOf(0);
        state.ResumeTiming();

        session.Mouse(QEvent::MouseButtonPress, start);
        session.Mouse(QEvent::MouseMove, {start.x + 5, start.y});

        state.PauseTiming();
        session.Mouse(QEvent::MouseButtonRelease, start);
        // Takes the move back, so that the next round starts from the same level.
        Session::Give(Cmd::Undo);
        state.ResumeTiming();
    }
}
// The number of rounds is fixed because the library would otherwise choose it from the timed part
// alone, and the untimed part of so many rounds could take very long.
BENCHMARK_CAPTURE(DragStartWithAllSelected, LineDefs, Cmd::LineDefsMode)->Apply(OnSmallAndLargeLevel)->Iterations(10);
BENCHMARK_CAPTURE(DragStartWithAllSelected, Vertices, Cmd::VerticesMode)->Apply(OnSmallAndLargeLevel)->Iterations(10);
BENCHMARK_CAPTURE(DragStartWithAllSelected, Sectors, Cmd::SectorsMode)->Apply(OnSmallAndLargeLevel)->Iterations(10);

} // namespace
} // namespace varlow::bench
