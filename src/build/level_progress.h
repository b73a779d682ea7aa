// The dialog that is on the screen while the map structures are rebuilt. A build cannot be cancelled, but it can be
// minimised, which hides the main window and turns the dialog's icon into three bars.
#pragma once

#include "core/dialog_support.h"
#include "core/level.h"

#include <array>
#include <cstdint>

namespace varlow {

enum class BuildStage { Nodes, Reject, Blockmap };

struct BuildCounters {
    int vertices = 0; // with those that splits have added
    int segs = 0;     // that have found their SSector
    int sSectors = 0;
};

// The builders report here, as often as they like. Nothing happens without a dialog.
void UpdateLevelProgress(const BuildCounters& counters);
void SetRejectProgress(int done, int total);
void SetBlockmapProgress(int done, int total);

// On the screen, with the main window disabled, for as long as it lives. There is at most one.
class TLevelProgressDialog final : public TCenterDialog {
public:
    TLevelProgressDialog();
    ~TLevelProgressDialog() override;

    void ShowBuildCounters(const BuildCounters& counters);
    void ShowProgress(BuildStage stage, int done, int total);

private:
    using Percentages = std::array<int, 3>; // by stage

    void CmCancel() override {}
    void EvSize(SizeType type) override;

    void Refresh(Pace pace = Pace::Paced);
    void DrawIcon();

    MainWindowLock Lock;
    const int NodesBaseVertexCount = VertexCount();
    BuildCounters Counters{.vertices = NodesBaseVertexCount};
    Percentages Progress{};
    BuildStage Stage = BuildStage::Nodes; // of the last report
    std::uint32_t LastRefresh = 0;
    bool Iconic = false;
};

} // namespace varlow
