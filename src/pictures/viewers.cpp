/*
 * Lists the names of sprites, wall textures or flats and shows the chosen one. Each dialog gathers
 * its names while it is constructed and hands them to the shared base, which sorts them, fills the
 * list box and loads a picture at each choice. The derived dialogs differ only in their texts,
 * their source of names and their picture control.
 */
#include "pictures/viewers.h"

#include "core/master_directory.h"
#include "core/messages.h"
#include "core/texture_lists.h"

#include <algorithm>

namespace varlow {

namespace {

constexpr std::size_t ShortestPictureName = 2;

std::vector<std::string> SpriteNames()
{
    std::vector<std::string> names;
    for (const MasterDirEntry& entry : EntriesBetween("S_START", "S_END"))
        names.emplace_back(entry.name.Text());
    return names;
}

// A list that is not loaded yet is loaded only for the moment. One that cannot be read is reported, and shows empty.
std::vector<std::string> TextureNames(const std::vector<TextureInfo>& list, void (*loadList)(), void (*freeList)())
{
    // An empty list counts as not loaded. `list` refers to the very list that loadList fills, so
    // the loop below sees the new entries.
    const bool wasLoaded = !list.empty();
    try {
        if (!wasLoaded)
            loadList();
    } catch (const ReadError& error) {
        // Drops whatever was read before the failure, so that the loop finds nothing.
        freeList();
        ShowNotification(NamesFiles, "%s", error.what());
    }
    std::vector<std::string> names;
    for (const TextureInfo& texture : list) {
        // The entry that stands for no texture has no picture to show. The other names are copied,
        // because the list may be freed before they are used.
        if (!texture.name.Is(NoTexture))
            names.emplace_back(texture.name.Text());
    }
    if (!wasLoaded)
        freeList();
    return names;
}

} // namespace

TViewBitmapListDialog::TViewBitmapListDialog(TWindow* parent, std::string_view caption, std::string_view prompt,
                                             std::vector<std::string> names)
    : TViewBitmapDialog(parent, ViewBitmapListTemplate), Names(std::move(names))
{
    SetCaption(caption);
    TStatic(*this, ViewBitmap::NamesLabel).SetText(prompt);
    // Must come before SetLines, since ShowChosenName uses the index of a line as an index into
    // Names. Comparing in upper case puts "b" after "A" and before "C".
    std::ranges::sort(Names, {}, ToUpper);
    List.SetLines(Names);
    List.OnSelectionChange([this] { ShowChosenName(); });
    // Selecting a line has already shown it; a double click loads the picture afresh, even on the
    // line already chosen.
    List.OnDoubleClick([this] { ShowChosenName(); });
}

void TViewBitmapListDialog::ShowChosenName()
{
    // Nothing is selected at times, and a name of a single character is passed over; the picture
    // shown then stays.
    const std::optional<int> line = List.SelectedIndex();
    if (line && Names[*line].size() >= ShortestPictureName)
        Picture().LoadPicture(Names[*line]);
}

TViewSpriteDialog::TViewSpriteDialog(TWindow* parent)
    : TViewBitmapListDialog(parent, "Viewing Sprites", "Choose sprite name:", SpriteNames())
{
}

std::unique_ptr<TBitmap256Control> TViewSpriteDialog::CreatePictureControl(Size room) const
{
    return std::make_unique<TSprite256Control>(room);
}

TViewWallTextureDialog::TViewWallTextureDialog(TWindow* parent)
    : TViewBitmapListDialog(parent, "Viewing Wall textures", "Choose texture name:",
                            TextureNames(WallTextureList, LoadWallTextureList, FreeWallTextureList))
{
}

std::unique_ptr<TBitmap256Control> TViewWallTextureDialog::CreatePictureControl(Size room) const
{
    return std::make_unique<TWallTextureControl>(room);
}

TViewFloorTextureDialog::TViewFloorTextureDialog(TWindow* parent)
    : TViewBitmapListDialog(parent, "Viewing Floor/Ceiling textures",
                            "Choose texture name:", TextureNames(FlatList, LoadFlatList, FreeFlatList))
{
}

std::unique_ptr<TBitmap256Control> TViewFloorTextureDialog::CreatePictureControl(Size room) const
{
    return std::make_unique<TFloorTextureControl>(room);
}

} // namespace varlow
