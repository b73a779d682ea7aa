// What the editor remembers from one level to the next, for as long as the program runs.
#pragma once

#include "editor/info_windows.h"

#include <string>

namespace varlow {

struct EditorMemory {
    bool SlowScroll = false;
    InfoLayout InfoWinLayout;

    std::string AddLineDefStartText;
    std::string AddLineDefEndText;
    int LastRotateAngle = 0;
    int LastScalePercent = 100;
    int LastRectangleWidth = 256;
    int LastRectangleHeight = 128;
    int LastPolygonSides = 8;
    int LastPolygonRadius = 128;
};

inline EditorMemory Remembered;

inline void ResetEditorMemory()
{
    Remembered = {};
}

} // namespace varlow
