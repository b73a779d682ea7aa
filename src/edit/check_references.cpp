// VerifyCrossReferences.
#include "edit/checks.h"
#include "edit/object_store.h"
#include "edit/related_objects.h"
#include "edit/verification.h"

#include <array>
#include <unordered_set>

namespace varlow {

namespace {

// A flag that must be set, or clear, on every LineDef that has, or lacks, a second SideDef.
struct FlagRule {
    // Picks the LineDefs that the rule is about: those with a second SideDef if true, those
    // without if false.
    bool twoSided;
    int flag;
    bool set;
    std::string_view question;
};

constexpr std::array<FlagRule, 3> FlagRules{{
    {false, LineDefFlag::Impassable, true,
     "Some LineDefs have only one side but their 'Impassible' flag is not set.\nDo you want to set their flag ?"},
    {false, LineDefFlag::TwoSided, false,
     "Some LineDefs have only one side but their 'Two-sided' bit is set.\nDo you want to clear their flag ?"},
    {true, LineDefFlag::TwoSided, true,
     "Some LineDefs have two sides but their 'Two-sided' bit is not set.\nDo you want to set their flag ?"},
}};

// Objects that are of use only as long as a LineDef leads to them.
struct UseRule {
    ObjectKind kind;
    // Called for both sides of every LineDef; NoObject means that nothing is used there. Being a
    // plain function pointer, it takes only lambdas without captures.
    int (*usedBy)(const LineDef& lineDef, Side side);
    std::string_view message;
    std::string_view question;
};

// The Vertices rule uses Side merely to tell the two ends of a LineDef apart. A Sector counts as
// used only through a SideDef that a LineDef carries, so one named just by a loose SideDef is
// offered for deletion too.
constexpr std::array<UseRule, 3> UseRules{{
    {ObjectKind::Vertices,
     [](const LineDef& lineDef, Side side) -> int { return side == Side::First ? lineDef.start : lineDef.end; },
     "Looking for unused Vertices...",
     "Some Vertices are not bound to any LineDef.\nDo you want to delete these unused Vertices ?"},
    {ObjectKind::SideDefs, [](const LineDef& lineDef, Side side) -> int { return lineDef.SideDefOn(side); },
     "Looking for unused SideDefs...",
     "Some SideDefs are not bound to any LineDef.\nDo you want to delete these unused SideDefs ?"},
    {ObjectKind::Sectors, SectorOn, "Looking for unused Sectors...",
     "Some Sectors are not bound to any SideDef.\nDo you want to delete these unused Sectors ?"},
}};

void CheckLineDef(Verification& check, int number)
{
    const LineDef& lineDef = LevelLineDefs[number];
    const auto report = [&](std::string_view problem) { check.ReportFatal(ObjectKind::LineDefs, number, problem); };
    // At most one problem is reported for a LineDef, and the order matters: without the first
    // test, a LineDef with neither SideDef would pass for one that uses the same SideDef twice, as
    // both numbers are NoObject.
    if (lineDef.firstSideDef == NoObject)
        report(Format("ERROR: LineDef #%d has no first SideDef!", number));
    else if (lineDef.firstSideDef == lineDef.secondSideDef)
        report(Format("ERROR: LineDef #%d uses the same SideDef twice (#%d)", number, lineDef.firstSideDef));
    else if (lineDef.start == lineDef.end)
        report(Format("ERROR: LineDef #%d uses the same Vertex twice (#%d)", number, lineDef.start));
}

void OfferRemoval(Verification& check, ObjectKind kind, Selection objects, std::string_view question)
{
    if (!objects.Empty() && check.OfferRepair(question))
        RemoveObjects(kind, objects);
}

void CheckRedundantLineDefs(Verification& check)
{
    std::unordered_set<int> joined(LineDefCount());
    Selection redundant;
    check.ForEach("Looking for redundant LineDefs...", LineDefCount(), [&](int number) {
        // The insertion fails for a pair already seen, so the first LineDef met stays: if 2, 5 and
        // 9 come in that order on the same Vertices, 5 and 9 are collected. Removal waits until
        // the pass is over, as it shifts the numbers being walked.
        if (!joined.insert(VertexPairKey(LevelLineDefs[number].start, LevelLineDefs[number].end)).second)
            AddToSelection(redundant, number);
    });
    OfferRemoval(check, ObjectKind::LineDefs, redundant,
                 "There are multiple LineDefs between the same Vertices.\nDo you want to delete the redundant "
                 "LineDefs ?");
}

void CheckFlag(Verification& check, const FlagRule& rule)
{
    const Selection wrong = SelectWhere(LineDefCount(), [&](int number) {
        const LineDef& lineDef = LevelLineDefs[number];
        const bool twoSided = lineDef.secondSideDef != NoObject;
        const bool set = (lineDef.flags & rule.flag) != 0;
        // Under the second rule, a one-sided LineDef whose TwoSided bit is set matches in the
        // first half and differs in the second, so it is selected.
        return twoSided == rule.twoSided && set != rule.set;
    });
    // Every LineDef collected has the flag in the wrong state, so flipping it serves rules that
    // set and rules that clear alike.
    if (!wrong.Empty() && check.OfferRepair(rule.question))
        for (const int number : wrong)
            LevelLineDefs[number].flags ^= rule.flag;
}

// Marks what the LineDefs lead to, then offers all other objects of the kind for removal.
void CheckUse(Verification& check, const UseRule& rule)
{
    Selection used;
    check.ForEach(rule.message, LineDefCount(), [&](int number) {
        for (const Side side : BothSides)
            if (const int object = rule.usedBy(LevelLineDefs[number], side); object != NoObject)
                AddToSelection(used, object);
    });
    const auto isUnused = [&](int object) { return !InSelection(used, object); };
    OfferRemoval(check, rule.kind, SelectWhere(ObjectCount(rule.kind), isUnused), rule.question);
}

} // namespace

bool VerifyCrossReferences()
{
    Verification check("\nVerifying cross-references...\n");
    check.ForEach("Looking for invalid LineDefs...", LineDefCount(), [&](int number) { CheckLineDef(check, number); });
    CheckRedundantLineDefs(check);
    check.RunSteps("Looking for invalid LineDef flags...", std::ssize(FlagRules),
                   [&](int step) { CheckFlag(check, FlagRules[step]); });
    // These come last, because deleting redundant LineDefs can leave Vertices, SideDefs and
    // Sectors without a use.
    for (const UseRule& rule : UseRules)
        CheckUse(check, rule);
    return check.NeedsRedraw();
}

} // namespace varlow
