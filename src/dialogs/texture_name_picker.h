// Lets the user give texture or flat names by choosing them from a list, with a preview on a double click.
#pragma once

#include "core/name8.h"
#include "pictures/previews.h"
#include "platform/controls.h"
#include "resources/name_box.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace varlow {

class TextureNamePicker {
public:
    enum class Kind { Walls, WallsWithSizes, Flats };

    TextureNamePicker(TDialog& owner, ControlId list, Kind kind);
    TextureNamePicker(const TextureNamePicker&) = delete;
    TextureNamePicker& operator=(const TextureNamePicker&) = delete;

    // Shows `name`, which must live as long as the dialog, and lets the box's two buttons change it. Until one does,
    // it keeps every byte.
    void Attach(const NameBoxIds& ids, Name8& name, const std::function<void()>& onChange = {});
    // For a name that its owner has changed.
    void Show(const NameBoxIds& ids, const Name8& name) const;
    void Enable(const NameBoxIds& ids, bool enable) const;

private:
    struct NameBox {
        NameBoxIds ids;
        Name8& name;
        std::function<void()> onChange;
    };

    void RememberListChoice();
    void ChangeName(const NameBox& box, std::string_view text) const;
    void ClearNameBox(const NameBox& box) const;
    void CopyChosenName(const NameBox& box) const;
    void ClickNameBox(const Name8& name);
    void DoubleClickNameBox(const Name8& name);
    bool PreviewIsOpen() const { return Preview && Preview->IsVisible(); }
    void ShowPreview();

    TDialog& Owner;
    const TListBox List;
    const Kind Contents;
    std::vector<Name8> Names; // one for each line of the list
    std::string RememberedName;
    std::unique_ptr<TDisplayBitmapDialog> Preview;
};

} // namespace varlow
