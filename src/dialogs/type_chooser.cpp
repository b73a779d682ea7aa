/*
 * Keeps a list of types in step with a row of category buttons. A button only refills the list,
 * and choosing a line writes the type through the caller's reference and then calls onChoice. The
 * starting category is looked up from the type.
 */
#include "dialogs/type_chooser.h"

namespace varlow {

// Given must stay the first member, since List and TypeCategory are made from it after the setup
// has been moved.
TypeChooser::TypeChooser(const TDialog& dialog, std::int16_t& type, Setup setup)
    : Given(std::move(setup)),
      List(dialog, Given.list),
      Type(type),
      TypeCategory(FindTypeCategory(Given.categories, type))
{
    for (int category = 0; category < std::ssize(Given.categoryButtons); ++category) {
        const TRadioButton button(dialog, Given.categoryButtons[category]);
        // An empty TypeCategory equals no number, so a type outside the categories leaves every
        // button unchecked.
        button.SetChecked(category == TypeCategory);
        button.OnClick([this, category] { SetTypeCategory(category); });
    }
    List.OnSelectionChange([this] { ChooseType(); });
    FillTypeList();
}

void TypeChooser::SetTypeCategory(int category)
{
    TypeCategory = category;
    FillTypeList();
}

void TypeChooser::FillTypeList() const
{
    if (TypeCategory)
        ShowTypes(List, Given.categories[*TypeCategory], Given.describe, Type);
    else
        List.SetLines({Given.describeUnlisted(Type)});
}

void TypeChooser::ChooseType()
{
    const std::optional<int> line = List.SelectedIndex();
    // Without a category, the only line describes the present type and is not a choice.
    if (!TypeCategory || !line)
        return;
    Type = static_cast<std::int16_t>(Given.categories[*TypeCategory][*line]);
    Given.onChoice();
}

void ShowTypes(const TListBox& list, const TypeList& types, std::string (*describe)(int type), int current)
{
    std::vector<std::string> lines;
    for (const int type : types)
        lines.push_back(describe(type));
    list.SetLines(std::move(lines));
    // A type from another category has no line here, so none is selected and the type stays as it
    // was.
    if (const std::optional<int> line = FindType(types, current))
        list.Select(*line);
}

} // namespace varlow
