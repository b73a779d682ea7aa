/*
 * Turns object kinds, flags and angles into words for the user by looking them up in constant
 * tables. A kind or an angle without a row yields a visible placeholder.
 */
#include "core/game_tables.h"

#include "core/text.h"

#include <algorithm>
#include <iterator>

namespace varlow {

namespace {

struct KindNames {
    ObjectKind kind;
    std::string_view singular;
    std::string_view plural;
    std::string_view editMode;
};

constexpr KindNames ObjectKinds[] = {
    {ObjectKind::Things, "Thing", "Things", "Things"},
    {ObjectKind::LineDefs, "LineDef", "LineDefs", "LineDefs & SideDefs"},
    {ObjectKind::SideDefs, "SideDef", "SideDefs", "LineDefs & SideDefs"},
    {ObjectKind::Vertices, "Vertex", "Vertices", "Vertices"},
    {ObjectKind::Sectors, "Sector", "Sectors", "Sectors"},
};

struct NamedValue {
    int value;
    std::string_view name;
};

// The order of the rows is the order of the codes in the summary, from the highest flag to the
// lowest.
constexpr NamedValue LineDefFlagCodes[] = {
    {LineDefFlag::AlreadyOnMap, "Ma"}, {LineDefFlag::NotOnMap, "In"},       {LineDefFlag::BlocksSound, "So"},
    {LineDefFlag::Secret, "Se"},       {LineDefFlag::LowerUnpegged, "Lo"},  {LineDefFlag::UpperUnpegged, "Up"},
    {LineDefFlag::TwoSided, "2S"},     {LineDefFlag::BlocksMonsters, "Mo"}, {LineDefFlag::Impassable, "Im"},
};

// The blank that ends each name separates it from the next one in the summary.
constexpr NamedValue ThingFlagNames[] = {
    {ThingFlag::Skill12, "D12 "}, {ThingFlag::Skill3, "D3 "},         {ThingFlag::Skill45, "D45 "},
    {ThingFlag::Deaf, "Deaf "},   {ThingFlag::Multiplayer, "Multi "},
};

constexpr NamedValue AngleNames[] = {
    {0, "East"},   {45, "NorthEast"},  {90, "North"},  {135, "NorthWest"},
    {180, "West"}, {225, "SouthWest"}, {270, "South"}, {315, "SouthEast"},
};

// `column` picks the text to read from the row that matches, so the three public functions differ
// only in that argument.
std::string_view NameOf(ObjectKind kind, std::string_view KindNames::*column)
{
    const KindNames* row = std::ranges::find(ObjectKinds, kind, &KindNames::kind);
    return row != std::end(ObjectKinds) ? row->*column : "< Bug! >";
}

} // namespace

std::string_view ObjectKindName(ObjectKind kind)
{
    return NameOf(kind, &KindNames::singular);
}

std::string_view ObjectKindPluralName(ObjectKind kind)
{
    return NameOf(kind, &KindNames::plural);
}

std::string_view EditModeName(ObjectKind kind)
{
    return NameOf(kind, &KindNames::editMode);
}

// An unset flag gives "<>", so each flag keeps its place and the text is always 18 characters
// long. 0x05 gives six times "<>", then "2S", "<>" and "Im".
std::string LineDefFlagsSummary(int flags)
{
    std::string summary;
    for (const auto& [flag, code] : LineDefFlagCodes)
        summary += flags & flag ? code : "<>";
    return summary;
}

// Angles are not normalised: 360 does not match 0 and gives "!ILLEGAL! (360)".
std::string ThingAngleName(int angle)
{
    const NamedValue* row = std::ranges::find(AngleNames, angle, &NamedValue::value);
    return row != std::end(AngleNames) ? std::string(row->name) : Format("!ILLEGAL! (%d)", angle);
}

// 0x0A gives "D3 Deaf " with its last blank, and 0 gives an empty text.
std::string ThingFlagsSummary(int flags)
{
    std::string summary;
    for (const auto& [flag, name] : ThingFlagNames) {
        if (flags & flag)
            summary += name;
    }
    return summary;
}

} // namespace varlow
