/*
 * Joins one list of pictures to any number of name boxes. Choosing a line sets RememberedName,
 * which a box's copy button then puts into the attached name, and which the preview shows.
 * Clicking a box goes the other way and selects its name in the list. Names are changed through
 * references, so the owner sees a change at once and hears of it through onChange.
 */
#include "dialogs/texture_name_picker.h"

#include "core/messages.h"
#include "core/texture_lists.h"

#include <algorithm>

namespace varlow {

namespace {

constexpr int WidthColumn = 10;
constexpr int HeightColumn = 17;

bool NamesAPicture(std::string_view name)
{
    return !name.empty() && name != NoTexture;
}

} // namespace

// Names and the list's lines are filled in the same order, so a line's index is also the index of
// its name. The list must not be sorted or filtered on its own.
TextureNamePicker::TextureNamePicker(TDialog& owner, ControlId list, Kind kind)
    : Owner(owner), List(owner, list), Contents(kind)
{
    std::vector<std::string> lines;
    for (const auto& [width, height, name] : kind == Kind::Flats ? FlatList : WallTextureList) {
        Names.push_back(name);
        lines.push_back(kind == Kind::WallsWithSizes ? Format("%s\t%3d\t%3d", name.Text(), width, height)
                                                     : std::string(name.Text()));
    }
    List.SetTabStops({WidthColumn, HeightColumn});
    List.SetLines(std::move(lines));
    List.OnSelectionChange([this] { RememberListChoice(); });
    List.OnDoubleClick([this] { ShowPreview(); });
}

void TextureNamePicker::Attach(const NameBoxIds& ids, Name8& name, const std::function<void()>& onChange)
{
    // The handlers keep their own copies of the box, as this local one ends with the call. Its
    // name member is still a reference to the caller's name.
    const NameBox box{ids, name, onChange};
    TButton(Owner, ids.clear).OnClick([this, box] { ClearNameBox(box); });
    TButton(Owner, ids.copy).OnClick([this, box] { CopyChosenName(box); });
    TStatic(Owner, ids.box).OnClick([this, &name] { ClickNameBox(name); });
    TStatic(Owner, ids.box).OnDoubleClick([this, &name] { DoubleClickNameBox(name); });
    Show(ids, name);
}

void TextureNamePicker::Show(const NameBoxIds& ids, const Name8& name) const
{
    TStatic(Owner, ids.box).SetText(name.Text());
}

void TextureNamePicker::Enable(const NameBoxIds& ids, bool enable) const
{
    for (const ControlId control : {ids.box, ids.clear, ids.copy})
        TControl(Owner, control).Enable(enable);
}

// Turns the selected line into RememberedName, or empties it when no line is selected.
void TextureNamePicker::RememberListChoice()
{
    const std::optional<int> line = List.SelectedIndex();
    std::string_view name = line ? Names[*line].Text() : "";
    // A line of one character, such as a bare "-", stands for no choice.
    if (name.size() == 1 && Contents != Kind::WallsWithSizes)
        name = "";
    if (name == RememberedName)
        return;
    // Must be set before ShowPreview, which reads it. An open preview thus follows the list, while
    // a closed one stays closed.
    RememberedName = name;
    if (PreviewIsOpen())
        ShowPreview();
}

void TextureNamePicker::ChangeName(const NameBox& box, std::string_view text) const
{
    box.name = Name8(text);
    Show(box.ids, box.name);
    if (box.onChange)
        box.onChange();
}

void TextureNamePicker::ClearNameBox(const NameBox& box) const
{
    ChangeName(box, NoTexture);
}

void TextureNamePicker::CopyChosenName(const NameBox& box) const
{
    // With nothing chosen, the button leaves the name alone and onChange is not called.
    if (!RememberedName.empty())
        ChangeName(box, RememberedName);
}

void TextureNamePicker::ClickNameBox(const Name8& name)
{
    if (!NamesAPicture(name.Text()))
        return;
    const auto found =
        std::find_if(Names.begin(), Names.end(), [&](const Name8& each) { return each.IsIgnoringCase(name.Text()); });
    if (found != Names.end())
        List.Select(static_cast<int>(found - Names.begin()));
    // Called directly, without relying on the list to report the selection. If the list's handler
    // has already run, the equality test makes this call do nothing.
    RememberListChoice();
}

void TextureNamePicker::DoubleClickNameBox(const Name8& name)
{
    ClickNameBox(name);
    if (NamesAPicture(name.Text()))
        ShowPreview();
}

void TextureNamePicker::ShowPreview()
{
    if (!NamesAPicture(RememberedName))
        return;
    // A preview that was made but is no longer visible counts as closed, and is replaced by a new
    // one.
    if (!PreviewIsOpen()) {
        if (Contents == Kind::Flats)
            Preview = std::make_unique<TDisplayFloorTextureDialog>(&Owner);
        else
            Preview = std::make_unique<TDisplayWallTextureDialog>(&Owner);
        Preview->Create();
    }
    // Asked again because Create may not have given a visible window. The name is then not shown,
    // and the user is told instead.
    if (PreviewIsOpen())
        Preview->ShowName(RememberedName);
    else if (Contents == Kind::Flats)
        ShowNotification("Error: Cannot create dialog box of Floor/Ceiling Texture view !");
    else
        ShowNotification("Error: Cannot create dialog box of Wall Texture view !");
}

} // namespace varlow
