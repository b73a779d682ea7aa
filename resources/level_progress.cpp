/*
 * Lays out three stacked panels, for nodes, reject data and blockmap, each with a caption above a
 * gauge. The nodes panel also holds a grid of counters, two label and number pairs to a row.
 */
#include "resources/level_progress.h"

namespace varlow {

using namespace layout;

namespace {

// Starts without text and reserves seven characters, aligned right so that the units stay in place
// as a number grows.
Item Counter(ControlId id)
{
    return Static{id}.Wide(7).Aligned(Align::Right).Framed().Stretch();
}

// The title is empty, so the id is what tells panels apart; the nodes panel passes NoControl
// instead of one.
Item Panel(ControlId id, Item content)
{
    return Group{id, "", std::move(content)};
}

} // namespace

const DialogTemplate LevelProgressTemplate{
    .caption = "Level map build progress",
    .content =
        Column{
            Panel(NoControl,
                  Column{Static{LevelProgress::NodesCaption, "Rebuilding NODES ..."}.Wide(44),
                         Gauge{LevelProgress::NodesGauge},
                         Grid{4,
                              {Label{"Vertices:"}, Counter(LevelProgress::Vertices), Label{"Segs:"},
                               Counter(LevelProgress::Segs), Label{"SideDefs:"}, Counter(LevelProgress::SideDefs),
                               Label{"SSectors:"}, Counter(LevelProgress::SSectors)}}}),
            Panel(LevelProgress::RejectPanel, Column{Static{LevelProgress::RejectCaption, "Rebuilding REJECT data ..."},
                                                     Gauge{LevelProgress::RejectGauge}}),
            Panel(LevelProgress::BlockmapPanel,
                  Column{Static{LevelProgress::BlockmapCaption, "Rebuilding BLOCKMAP ..."},
                         Gauge{LevelProgress::BlockmapGauge}}),
        },
    .canMinimise = true,
};

} // namespace varlow
