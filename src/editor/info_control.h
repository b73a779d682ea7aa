// A small window of coloured lines of text that floats over the map. The user drags it by any point.
#pragma once

#include "editor/info_texts.h"
#include "platform/canvas_window.h"

#include <optional>
#include <string_view>

namespace varlow {

class TInfoControl final : public TCanvasWindow {
public:
    TInfoControl(TCanvasWindow& parent, std::string_view title, int lineCount, int charactersPerLine);

    void SetLines(InfoLines lines);
    // The size that its lines need.
    Size NaturalSize() const { return Natural; }

private:
    void Paint(TDC& dc) override;
    void EvLButtonDown(const MouseEvent& event) override;
    void EvMouseMove(const MouseEvent& event) override;
    void EvLButtonUp(const MouseEvent& event) override;

    Size Natural;
    InfoLines Lines;
    std::optional<Point> Grip; // the point by which it is being dragged
};

} // namespace varlow
