// Radio buttons that choose a category of types, and the list in which a type of that category is chosen.
#pragma once

#include "dialogs/type_categories.h"
#include "platform/controls.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace varlow {

// Fills the list, and selects the line of `current` if it has one.
void ShowTypes(const TListBox& list, const TypeList& types, std::string (*describe)(int type), int current);

class TypeChooser {
public:
    struct Setup {
        ControlId list;
        std::span<const ControlId> categoryButtons;
        TypeCategories categories;
        std::string (*describe)(int type);
        // The only line while the type is in no category.
        std::string (*describeUnlisted)(int type);
        std::function<void()> onChoice;
    };

    // `type` must live as long as the dialog. It changes when a line is chosen, not with the category.
    TypeChooser(const TDialog& dialog, std::int16_t& type, Setup setup);
    TypeChooser(const TypeChooser&) = delete;
    TypeChooser& operator=(const TypeChooser&) = delete;

private:
    void SetTypeCategory(int category);
    void FillTypeList() const;
    void ChooseType();

    const Setup Given;
    const TListBox List;
    std::int16_t& Type;
    std::optional<int> TypeCategory;
};

} // namespace varlow
