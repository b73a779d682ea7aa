// What the editor remembers from one level to the next, for as long as the program runs.
#pragma once

#include "editor/info_windows.h"

#include <string>

namespace varlow {

struct EditorMemory {
    bool slowScroll = false;
    InfoLayout infoWinLayout;

    std::string addLineDefStartText;
    std::string addLineDefEndText;
    int lastRotateAngle = 0;
    int lastScalePercent = 100;
    int lastRectangleWidth = 256;
    int lastRectangleHeight = 128;
    int lastPolygonSides = 8;
    int lastPolygonRadius = 128;
};

inline EditorMemory Remembered;

inline void ResetEditorMemory()
{
    Remembered = {};
}

} // namespace varlow
