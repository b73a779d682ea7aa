// "Select level": offers the levels that the master directory holds, and starts each time from the last choice.
#pragma once

#include "core/dialog_support.h"

#include <string>

namespace varlow {

class TEpisodeMissionDialog final : public TCenterDialog {
public:
    explicit TEpisodeMissionDialog(TWindow* parent);

    // ExMy or MAPxx, to be read after Execute has ended with OK.
    std::string ChosenLevel() const { return Chosen; }

private:
    void BnDoom2Clicked();
    void CmOk() override;
    std::string ChooseMission();
    std::string ChooseMap();

    std::string Chosen;
};

// The next dialog starts from the game's first level again.
void ForgetLastLevelChoice();

} // namespace varlow
