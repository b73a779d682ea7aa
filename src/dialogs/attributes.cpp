/*
 * Defines the tables that tie each check box of a confirm dialog to a function that copies one
 * attribute. The member or flag bit is a template argument of that function, so a plain function
 * pointer is enough for an entry. The tables serve twice: the confirm dialogs offer a box for each
 * entry, and the copying code runs the entries whose box is ticked. An entry added here therefore
 * reaches both, and needs a box in the dialog's template.
 */
#include "dialogs/attributes.h"

namespace varlow {

namespace {

template <auto Member, class Record>
void CopyField(Record& target, const Record& source)
{
    target.*Member = source.*Member;
}

// Takes over a cleared bit as well as a set one and leaves the target's other bits alone. With Bit
// 4, target flags 3 and source flags 12 give (3 & ~4) | (12 & 4) = 7: the source's 8 is not taken.
template <int Bit, class Record>
void CopyFlag(Record& target, const Record& source)
{
    target.flags = static_cast<std::int16_t>((target.flags & ~Bit) | (source.flags & Bit));
}

// Both sides copy the same SideDef members; only the boxes that stand for them differ.
Attributes<SideDef> SideDefAttributesWith(const ConfirmLineDef::SideBoxes& boxes)
{
    return {
        {boxes.upper, CopyField<&SideDef::upperTexture>},   {boxes.lower, CopyField<&SideDef::lowerTexture>},
        {boxes.normal, CopyField<&SideDef::normalTexture>}, {boxes.sector, CopyField<&SideDef::sector>},
        {boxes.xOffset, CopyField<&SideDef::xOffset>},      {boxes.yOffset, CopyField<&SideDef::yOffset>},
    };
}

// Like the tables below, these are vectors filled during static initialization, so a global in
// another source file must not rely on them while it is being initialized itself.
const Attributes<SideDef> FirstSideDefAttributes = SideDefAttributesWith(ConfirmLineDef::FirstSide);
const Attributes<SideDef> SecondSideDefAttributes = SideDefAttributesWith(ConfirmLineDef::SecondSide);

} // namespace

const Attributes<Thing> ThingAttributes{
    {ConfirmThing::Angle, CopyField<&Thing::angle>},
    {ConfirmThing::Type, CopyField<&Thing::type>},
    {ConfirmThing::X, CopyField<&Thing::x>},
    {ConfirmThing::Y, CopyField<&Thing::y>},
    {ConfirmThing::Deaf, CopyFlag<ThingFlag::Deaf>},
    {ConfirmThing::Skill12, CopyFlag<ThingFlag::Skill12>},
    {ConfirmThing::Skill3, CopyFlag<ThingFlag::Skill3>},
    {ConfirmThing::Skill45, CopyFlag<ThingFlag::Skill45>},
    {ConfirmThing::Multiplayer, CopyFlag<ThingFlag::Multiplayer>},
};

const Attributes<Vertex> VertexAttributes{
    {ConfirmVertex::X, CopyField<&Vertex::x>},
    {ConfirmVertex::Y, CopyField<&Vertex::y>},
};

const Attributes<Sector> SectorAttributes{
    {ConfirmSector::Special, CopyField<&Sector::special>},
    {ConfirmSector::Tag, CopyField<&Sector::tag>},
    {ConfirmSector::Light, CopyField<&Sector::light>},
    {ConfirmSector::FloorTexture, CopyField<&Sector::floorTexture>},
    {ConfirmSector::FloorHeight, CopyField<&Sector::floorHeight>},
    {ConfirmSector::CeilingTexture, CopyField<&Sector::ceilingTexture>},
    {ConfirmSector::CeilingHeight, CopyField<&Sector::ceilingHeight>},
};

const Attributes<LineDef> LineDefAttributes{
    {ConfirmLineDef::Type, CopyField<&LineDef::type>},
    {ConfirmLineDef::Tag, CopyField<&LineDef::tag>},
    {ConfirmLineDef::StartVertex, CopyField<&LineDef::start>},
    {ConfirmLineDef::EndVertex, CopyField<&LineDef::end>},
};

// All entries change the same `flags` member, one mask each, so an unticked flag keeps the
// target's own value.
const Attributes<LineDef> LineDefFlagAttributes{
    {ConfirmLineDef::Impassable, CopyFlag<LineDefFlag::Impassable>},
    {ConfirmLineDef::BlocksMonsters, CopyFlag<LineDefFlag::BlocksMonsters>},
    {ConfirmLineDef::TwoSided, CopyFlag<LineDefFlag::TwoSided>},
    {ConfirmLineDef::UpperUnpegged, CopyFlag<LineDefFlag::UpperUnpegged>},
    {ConfirmLineDef::LowerUnpegged, CopyFlag<LineDefFlag::LowerUnpegged>},
    {ConfirmLineDef::Secret, CopyFlag<LineDefFlag::Secret>},
    {ConfirmLineDef::BlocksSound, CopyFlag<LineDefFlag::BlocksSound>},
    {ConfirmLineDef::NotOnMap, CopyFlag<LineDefFlag::NotOnMap>},
    {ConfirmLineDef::AlreadyOnMap, CopyFlag<LineDefFlag::AlreadyOnMap>},
};

const Attributes<SideDef>& SideDefAttributes(Side side)
{
    return side == Side::First ? FirstSideDefAttributes : SecondSideDefAttributes;
}

} // namespace varlow
