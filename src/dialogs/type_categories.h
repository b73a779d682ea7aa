// The types that the edit dialogs offer in the game being edited, in the order of their lists.
#pragma once

#include <optional>
#include <vector>

namespace varlow {

using TypeList = std::vector<int>;
using TypeCategories = std::vector<TypeList>;

// One category for each of the dialog's category buttons, in their order.
TypeCategories LineDefTypeCategories();
TypeCategories ThingTypeCategories();
TypeList SectorSpecials();

// Both give the first that holds the type.
std::optional<int> FindType(const TypeList& list, int type);
std::optional<int> FindTypeCategory(const TypeCategories& categories, int type);

} // namespace varlow
