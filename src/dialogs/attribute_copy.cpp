/*
 * Spreads the ticked attributes of a selection's head over its other members. Each Offer function
 * first runs its confirm dialog, which rewrites the tick set on OK, then builds a new record for
 * every target and hands it to WriteBack. Things, Vertices and Sectors share one path through
 * OfferCopy. LineDefs take their own, since their flags sit under a parent box and their SideDefs
 * are separate records: two SideCopy objects settle a plan for each side before the loop starts,
 * then carry it out on one target after another.
 */
#include "dialogs/attribute_copy.h"

#include "core/help_context.h"
#include "core/messages.h"
#include "core/options.h"
#include "dialogs/confirm_dialogs.h"
#include "dialogs/write_back.h"
#include "edit/object_store.h"

namespace varlow {

namespace {

// Works on its own copy of the target, so the stored record stays as it is until the caller writes
// the result back. Ticks whose box is not in the table have no effect here.
template <class Record>
Record WithTicked(Record target, const Record& source, const Attributes<Record>& attributes, const TickSet& ticks)
{
    for (const auto& [box, copy] : attributes)
        if (ticks.contains(box))
            copy(target, source);
    return target;
}

template <class ConfirmDialog, class Record>
void OfferCopy(TWindow& parent, const Selection& selection, TickSet& ticks, HelpTopic topic, const Block<Record>& table,
               const Attributes<Record>& attributes)
{
    const HelpTopicScope help(topic);
    // The size is tested first, so that a lone object brings up no dialog. On OK the dialog has
    // changed `ticks` through its reference, and the loop below uses the new set.
    if (selection.Size() < 2 || !ConfirmDialog(&parent, ticks).Execute())
        return;
    // Starts after the head, which is the source: a selection of 3 gives two writes.
    for (int position = 1; position < selection.Size(); ++position) {
        const int target = selection[position];
        WriteBack(target, WithTicked(table[target], table[selection.Head()], attributes, ticks));
    }
}

// What the rest of the selection gets on one side of its LineDefs.
class SideCopy {
public:
    // Asks its question when the head has no SideDef on that side.
    SideCopy(int head, Side side, const TickSet& ticks);

    void ApplyTo(int number, LineDef& target);

private:
    void CopySideDefAttributes(int number, LineDef& target);
    std::string_view SideName() const { return Which == Side::First ? "first" : "second"; }

    enum class Plan { Leave, Remove, Copy };

    const int Head;
    const Side Which;
    const TickSet& Ticks;
    Plan Action = Plan::Leave;
    // As the user confirmed it: the stored one may be shared with a target, and change on the way.
    SideDef Source;
    // Set when a new SideDef could not be added, so that the user is not asked the same question
    // for each further target.
    bool TableIsFull = false;
};

SideCopy::SideCopy(int head, Side side, const TickSet& ticks) : Head(head), Which(side), Ticks(ticks)
{
    // This box rules over the ones beneath it. Those may still be in the set when it is unticked,
    // because CmOk also collects disabled boxes, so without this test they would be copied.
    if (!ticks.contains(ConfirmBoxesOf(side).sideDef))
        return;
    if (const int sideDef = LevelLineDefs[head].SideDefOn(side); sideDef != NoObject) {
        Action = Plan::Copy;
        Source = LevelSideDefs[sideDef];
    } else if (OptExpert || AskYesNo("The %s SideDef number of the LineDef %d is \"-1\" (meaning there's no SideDef).\n"
                                     "Do you want Varlow to copy this number to the others selected LineDefs "
                                     "(meaning they will have no %s SideDef) ?",
                                     SideName(), head, SideName())) {
        Action = Plan::Remove;
    }
}

void SideCopy::ApplyTo(int number, LineDef& target)
{
    if (Action == Plan::Copy) {
        CopySideDefAttributes(number, target);
    } else if (Action == Plan::Remove) {
        // Only the LineDef's reference goes; the SideDef record itself is not deleted here.
        target.SideDefOn(Which) = NoObject;
        MarkGeometryChanged();
    }
}

void SideCopy::CopySideDefAttributes(int number, LineDef& target)
{
    // A reference into the caller's LineDef, so that the number of a new SideDef assigned below is
    // stored when OfferLineDefCopy writes that LineDef back.
    std::int16_t& sideDef = target.SideDefOn(Which);
    if (sideDef != NoObject)
        return WriteBack(sideDef, WithTicked(LevelSideDefs[sideDef], Source, SideDefAttributes(Which), Ticks));
    if (TableIsFull)
        return;
    if (!OptExpert &&
        !AskYesNo("The LineDef %d doesn't currently have a %s SideDef, so it's impossible to copy the SideDef data "
                  "from the LineDef %d. \n\nDo you want to create a NEW %s SideDef for the LineDef %d ?\n"
                  "(If not, this LineDef will be skipped.)",
                  number, SideName(), Head, SideName(), number))
        return;

    const std::optional<int> added = AddObject(ObjectKind::SideDefs);
    TableIsFull = !added;
    if (added) {
        // A new SideDef has no values of its own worth keeping, so it takes the whole source and
        // not just the ticked attributes.
        WriteBack(*added, Source);
        sideDef = static_cast<std::int16_t>(*added);
    }
}

} // namespace

void OfferThingCopy(TWindow& parent, const Selection& things, TickSet ticks)
{
    OfferCopy<TConfirmThingDialog>(parent, things, ticks, HelpTopic::ConfirmThing, LevelThings, ThingAttributes);
}

void OfferVertexCopy(TWindow& parent, const Selection& vertices, TickSet ticks)
{
    OfferCopy<TConfirmVertexDialog>(parent, vertices, ticks, HelpTopic::ConfirmVertex, LevelVertices, VertexAttributes);
}

void OfferSectorCopy(TWindow& parent, const Selection& sectors, TickSet ticks)
{
    OfferCopy<TConfirmSectorDialog>(parent, sectors, ticks, HelpTopic::ConfirmSector, LevelSectors, SectorAttributes);
}

void OfferLineDefCopy(TWindow& parent, const Selection& lineDefs, TickSet ticks)
{
    const HelpTopicScope help(HelpTopic::ConfirmLineDef);
    if (lineDefs.Size() < 2 || !TConfirmLineDefDialog(&parent, ticks).Execute())
        return;

    const LineDef head = LevelLineDefs[lineDefs.Head()];
    // Built after the dialog, because the constructor reads the ticks that the user left, and
    // before the loop, so that the question about a missing SideDef comes once per side and not
    // once per target.
    SideCopy sides[] = {{lineDefs.Head(), Side::First, ticks}, {lineDefs.Head(), Side::Second, ticks}};
    for (int position = 1; position < lineDefs.Size(); ++position) {
        const int number = lineDefs[position];
        LineDef target = WithTicked(LevelLineDefs[number], head, LineDefAttributes, ticks);
        if (ticks.contains(ConfirmLineDef::Flags))
            target = WithTicked(target, head, LineDefFlagAttributes, ticks);
        for (SideCopy& side : sides)
            side.ApplyTo(number, target);
        // Comes after both sides, which may have changed the SideDef numbers in `target`.
        WriteBack(number, target);
    }
}

} // namespace varlow
