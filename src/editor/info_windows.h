// The editor's six information windows: which are shown, where they stand and what they say.
#pragma once

#include "core/level.h"
#include "editor/info_control.h"

#include <optional>
#include <vector>

namespace varlow {

// The corner of the map in which the windows stand, and the way in which those of a LineDef line up.
struct InfoLayout {
    bool vertical = false;
    bool up = false;
    bool right = false;
    bool operator==(const InfoLayout&) const = default;
};

class InfoWindows {
public:
    explicit InfoWindows(TCanvasWindow& map);

    // Shows those of this mode and hides the others; without a mode, hides all.
    void ShowInfoWindowsForMode(std::optional<ObjectKind> mode);
    void UpdateInfoWindows(ObjectKind mode, int number);
    void LayoutInfoWindows(InfoLayout layout);

private:
    std::vector<TInfoControl*> WindowsOf(ObjectKind mode);

    TCanvasWindow& Map;
    TInfoControl InfoThing;
    TInfoControl InfoVertex;
    TInfoControl InfoLineDef;
    TInfoControl InfoSideDef1;
    TInfoControl InfoSideDef2;
    TInfoControl InfoSector;
};

} // namespace varlow
