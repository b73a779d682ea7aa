/*
 * Shows how far a rebuild has come, in the dialog's counters and gauges or, while it is minimised,
 * in an icon drawn to match. The builders' reports go through one file-wide pointer to the living
 * dialog. ShowProgress stores each report and decides whether it is worth a picture; Refresh then
 * draws from the stored state alone, so a report that is skipped is made good by the next drawing.
 */
#include "build/level_progress.h"

#include "core/colours.h"
#include "core/text.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/device_context.h"
#include "platform/system.h"
#include "resources/level_progress.h"

#include <algorithm>
#include <utility>

namespace varlow {
namespace {

constexpr int FullGauge = 100;
constexpr std::uint32_t MillisecondsPerRefresh = 30;
constexpr int IconSize = 48;
// In the order of BuildStage, since Refresh pairs the two by index.
constexpr std::array<ControlId, 3> Gauges{LevelProgress::NodesGauge, LevelProgress::RejectGauge,
                                          LevelProgress::BlockmapGauge};

TLevelProgressDialog* LevelProgressDialog = nullptr;

// Rounds down, so 199 of 200 gives 99 and only a finished stage shows 100. More than the total is
// cut to 100, and a total of 0 counts as finished.
int PercentOf(int done, int total)
{
    return total > 0 ? std::min(static_cast<int>(static_cast<double>(done) / total * FullGauge), FullGauge) : FullGauge;
}

void DrawProgressBand(TDC& dc, int top, int width, int height, int percent)
{
    const int right = width - 1;
    const int bottom = top + height - 1;
    const Point shadedEdges[] = {{0, bottom}, {0, top}, {right, top}};
    const Point litEdges[] = {{right, top}, {right, bottom}, {0, bottom}};
    dc.SelectPen(TPen(GetColor16(Colour::DarkGray)));
    dc.Polyline(shadedEdges);
    dc.SelectPen(TPen(WhiteRgb));
    dc.Polyline(litEdges);
    // At least 1, so that the right edge never falls left of the left one. In a band 48 wide, 50
    // percent ends at 47 * 50 / 100 = 23.
    dc.Fill({1, top + 1, std::max(right * percent / FullGauge, 1), bottom}, GetColor16(Colour::LightBlue));
}

} // namespace

void UpdateLevelProgress(const BuildCounters& counters)
{
    if (LevelProgressDialog)
        LevelProgressDialog->ShowBuildCounters(counters);
}

void SetRejectProgress(int done, int total)
{
    if (LevelProgressDialog)
        LevelProgressDialog->ShowProgress(BuildStage::Reject, done, total);
}

void SetBlockmapProgress(int done, int total)
{
    if (LevelProgressDialog)
        LevelProgressDialog->ShowProgress(BuildStage::Blockmap, done, total);
}

TLevelProgressDialog::TLevelProgressDialog() : TCenterDialog(MainWindow(), LevelProgressTemplate)
{
    TStatic(*this, LevelProgress::SideDefs).SetText(Format("%d", SideDefCount()));
    Refresh();
    Create();
    // Last, so that no report reaches a dialog that is still being set up.
    LevelProgressDialog = this;
}

TLevelProgressDialog::~TLevelProgressDialog()
{
    LevelProgressDialog = nullptr;
    // EvSize hid the main window, and nothing else would bring it back when a build ends
    // minimised.
    if (Iconic)
        Parent()->Show();
}

void TLevelProgressDialog::ShowBuildCounters(const BuildCounters& counters)
{
    Counters = counters;
    // Each split Vertex stands for one more seg.
    ShowProgress(BuildStage::Nodes, counters.segs, SideDefCount() + counters.vertices - NodesBaseVertexCount);
}

// Passing every report on to the controls would take longer than the build itself. But the picture of a stage at its
// end must not wait for a repaint that may never come while the build runs: the first report of a stage ends the one
// before, and a full gauge its own.
void TLevelProgressDialog::ShowProgress(BuildStage stage, int done, int total)
{
    // The exchanges store the report and compare it with the one before. They stand outside the
    // condition below because its short circuit could skip the storing.
    const int percent = PercentOf(done, total);
    const bool gaugeMoved = std::exchange(Progress[static_cast<std::size_t>(stage)], percent) != percent;
    const bool stageBegins = std::exchange(Stage, stage) != stage;
    if (stageBegins || (gaugeMoved && percent == FullGauge))
        Refresh(Pace::AtOnce);
    else if (gaugeMoved || TickCount() - LastRefresh >= MillisecondsPerRefresh)
        Refresh();
}

void TLevelProgressDialog::EvSize(SizeType type)
{
    Iconic = type == SizeType::Minimised;
    Parent()->Show(!Iconic);
    Refresh();
}

void TLevelProgressDialog::Refresh(Pace pace)
{
    TStatic(*this, LevelProgress::Vertices).SetText(Format("%d", Counters.vertices));
    TStatic(*this, LevelProgress::Segs).SetText(Format("%d", Counters.segs));
    TStatic(*this, LevelProgress::SSectors).SetText(Format("%d", Counters.sSectors));
    for (std::size_t stage = 0; stage < Progress.size(); ++stage)
        TGauge(*this, Gauges[stage]).SetPercent(Progress[stage]);

    // The controls above are set even while minimised, so they are up to date when the dialog is
    // restored.
    if (Iconic)
        DrawIcon();
    else
        UpdateWindow(pace);
    LastRefresh = TickCount();
}

void TLevelProgressDialog::DrawIcon()
{
    TBitmap icon(Size{IconSize, IconSize});
    {
        // The block ends the device context, which must let go of the bitmap before it becomes the
        // icon.
        TDC dc(icon);
        dc.Fill(Rect::At({}, icon.Extent()), GetColor16(Colour::LightGray));
        const int bandHeight = IconSize / static_cast<int>(Progress.size());
        for (int band = 0; band < std::ssize(Progress); ++band)
            DrawProgressBand(dc, band * bandHeight, IconSize, bandHeight, Progress[band]);
    }
    SetIcon(icon);
}

} // namespace varlow
