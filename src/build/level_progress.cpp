#include "build/level_progress.h"

#include "core/text.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "resources/level_progress.h"

namespace varlow {
namespace {

constexpr int FullGauge = 100;

TLevelProgressDialog* LevelProgressDialog = nullptr;

} // namespace

void UpdateLevelProgress(const BuildCounters& counters)
{
    if (LevelProgressDialog)
        LevelProgressDialog->ShowBuildCounters(counters);
}

void SetRejectProgress(int done, int total)
{
    if (LevelProgressDialog)
        LevelProgressDialog->ShowProgress(LevelProgress::RejectGauge, done, total);
}

void SetBlockmapProgress(int done, int total)
{
    if (LevelProgressDialog)
        LevelProgressDialog->ShowProgress(LevelProgress::BlockmapGauge, done, total);
}

TLevelProgressDialog::TLevelProgressDialog() : TCenterDialog(MainWindow(), LevelProgressTemplate)
{
    TStatic(*this, LevelProgress::SideDefs).SetText(Format("%d", SideDefCount()));
    Create();
    LevelProgressDialog = this;
}

TLevelProgressDialog::~TLevelProgressDialog()
{
    LevelProgressDialog = nullptr;
}

void TLevelProgressDialog::ShowBuildCounters(const BuildCounters& counters)
{
    TStatic(*this, LevelProgress::Vertices).SetText(Format("%d", counters.vertices));
    TStatic(*this, LevelProgress::Segs).SetText(Format("%d", counters.segs));
    TStatic(*this, LevelProgress::SSectors).SetText(Format("%d", counters.sSectors));
    // Each split Vertex stands for one more seg.
    ShowProgress(LevelProgress::NodesGauge, counters.segs, SideDefCount() + counters.vertices - NodesBaseVertexCount);
}

void TLevelProgressDialog::ShowProgress(ControlId gauge, int done, int total)
{
    TGauge(*this, gauge)
        .SetPercent(total > 0 ? static_cast<int>(static_cast<double>(done) / total * FullGauge) : FullGauge);
    UpdateWindow();
}

} // namespace varlow
