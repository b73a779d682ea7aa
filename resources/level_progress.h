// The dialog that shows how far the rebuild of a level's map structures has come.
#pragma once

#include "platform/dialog_template.h"

namespace varlow {

namespace LevelProgress {
enum : ControlId {
    BlockmapCaption = 100,
    NodesCaption = 101,
    RejectCaption = 102,
    BlockmapPanel = 105,
    RejectPanel = 106,
    SideDefs = 110,
    Segs = 111,
    SSectors = 112,
    Vertices = 113,
    NodesGauge = 200,
    RejectGauge = 201,
    BlockmapGauge = 202,
};
}

extern const DialogTemplate LevelProgressTemplate;

} // namespace varlow
