/*
 * Edits a copy of the selection's first Thing and shows the sprite of its type. The type chooser,
 * the angle buttons and the flag boxes report changes through callbacks as they happen, while the
 * position is read from its edit controls on OK. CmOk then writes the copy to the head and offers
 * the ticked attributes to the other Things. A change of type also reloads the sprite.
 */
#include "dialogs/thing_edit_dialog.h"

#include "core/game_tables.h"
#include "core/master_directory.h"
#include "dialogs/attribute_copy.h"
#include "dialogs/fields.h"
#include "dialogs/write_back.h"
#include "resources/confirm_copy.h"
#include "resources/thing_edit.h"

namespace varlow {

using namespace ThingEdit;

namespace {

struct AngleButton {
    ControlId button;
    std::int16_t angle;
};

constexpr AngleButton AngleButtons[] = {{East, 0},   {NorthEast, 45},  {North, 90},  {NorthWest, 135},
                                        {West, 180}, {SouthWest, 225}, {South, 270}, {SouthEast, 315}};

constexpr FlagBox FlagBoxes[] = {
    {Skill12, ThingFlag::Skill12, ConfirmThing::Skill12},
    {Skill3, ThingFlag::Skill3, ConfirmThing::Skill3},
    {Skill45, ThingFlag::Skill45, ConfirmThing::Skill45},
    {Deaf, ThingFlag::Deaf, ConfirmThing::Deaf},
    {Multiplayer, ThingFlag::Multiplayer, ConfirmThing::Multiplayer},
};

// The four player starts share one sprite, whose green is moved to another part of the palette for players 2 to 4.
int PlayerColourTranslation(int type)
{
    // Type 1 takes the default and keeps the sprite's own colours, as does a Thing that is no
    // player start.
    switch (type) {
    case 2:
        return -16;
    case 3:
        return -48;
    case 4:
        return 64;
    default:
        return 0;
    }
}

} // namespace

// Chooser keeps a reference to ThingCopy.type and looks up its category at once, so ThingCopy must
// stay declared before it.
TThingEditDialog::TThingEditDialog(TWindow* parent, const Selection& things)
    : TViewBitmapDialog(parent, ThingEditTemplate),
      Selected(things),
      ThingCopy(LevelThings[things.Head()]),
      Chooser(*this, ThingCopy.type, TypeSetup())
{
    // The seventh category holds dead bodies in the DOOM table but sounds in the Heretic one, so
    // the button's caption has to follow the game.
    if (GameKind == Game::Heretic)
        TRadioButton(*this, DeadBodies).SetCaption("Sounds");
    ShowAngle();
    ShowFlags(*this, FlagBoxes, ThingCopy.flags, [this](ControlId tick) { ThingCopyTicks.insert(tick); });
    ShowNumber({*this, X}, ThingCopy.x, {{LevelMinX, LevelMaxX}});
    ShowNumber({*this, Y}, ThingCopy.y, {{LevelMinY, LevelMaxY}});
}

std::unique_ptr<TBitmap256Control> TThingEditDialog::CreatePictureControl(Size room) const
{
    return std::make_unique<TSprite256Control>(room);
}

void TThingEditDialog::SetupWindow()
{
    // The base class sets up its window before the sprite is loaded into the picture control.
    TViewBitmapDialog::SetupWindow();
    ShowSprite();
}

TypeChooser::Setup TThingEditDialog::TypeSetup()
{
    return {.list = Types,
            .categoryButtons = CategoryButtons,
            .categories = ThingTypeCategories(),
            .describe = ThingTypeDescription,
            .describeUnlisted = ThingTypeDescription,
            .onChoice = [this] {
                // The chooser has stored the new type in ThingCopy before it calls this, so
                // ShowSprite already draws the new one.
                ThingCopyTicks.insert(ConfirmThing::Type);
                ShowSprite();
            }};
}

void TThingEditDialog::ShowAngle()
{
    for (const AngleButton& direction : AngleButtons) {
        const TRadioButton button(*this, direction.button);
        // An angle that matches no button, such as 30, leaves them all unchecked. It is kept on OK
        // unless a button is clicked, because CmOk does not read these buttons.
        button.SetChecked(direction.angle == ThingCopy.angle);
        button.OnClick([this, direction] {
            ThingCopy.angle = direction.angle;
            ThingCopyTicks.insert(ConfirmThing::Angle);
        });
    }
}

void TThingEditDialog::ShowSprite()
{
    Picture().LoadPicture(ThingTypeSprite(ThingCopy.type), PlayerColourTranslation(ThingCopy.type));
}

void TThingEditDialog::CmOk()
{
    if (!CanClose())
        return;
    ReadNumber({*this, X}, ThingCopy.x, ThingCopyTicks, ConfirmThing::X);
    ReadNumber({*this, Y}, ThingCopy.y, ThingCopyTicks, ConfirmThing::Y);
    // Takes no tick set: the callback given to ShowFlags in the constructor records the flag
    // ticks.
    ReadFlags(*this, FlagBoxes, ThingCopy.flags);

    // Type and angle need no reading here, as their handlers have already put them in ThingCopy.
    WriteBack(Selected.Head(), ThingCopy);
    OfferThingCopy(*this, Selected, ThingCopyTicks);
    CloseWindow(IdOk);
}

} // namespace varlow
