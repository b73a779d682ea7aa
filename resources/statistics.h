// The table of the level's object counts and sizes.
#pragma once

#include "platform/dialog_template.h"

namespace varlow {

namespace Statistics {

// A cell's number is that of its column plus that of its row.
enum : ControlId { NumberColumn = 101, KilobytesColumn = 106, BytesColumn = 111 };
inline constexpr int ThingsRow = 0;
inline constexpr int VerticesRow = 1;
inline constexpr int LineDefsRow = 2;
inline constexpr int SideDefsRow = 3;
inline constexpr int SectorsRow = 4;

} // namespace Statistics

extern const DialogTemplate StatisticsTemplate;

} // namespace varlow
