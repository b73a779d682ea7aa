/*
 * Keeps the ordered list and the membership flags in step, so that a number is listed once and a
 * test needs no search.
 */
#include "edit/selection.h"

#include <cassert>
#include <iterator>

namespace varlow {

Selection::Selection(std::initializer_list<int> headFirst)
{
    for (auto number = std::rbegin(headFirst); number != std::rend(headFirst); ++number)
        AddToSelection(*this, *number);
}

void AddToSelection(Selection& selection, int number)
{
    assert(number >= 0);
    if (InSelection(selection, number))
        return;
    // Number 5 makes room for 11 flags, so adding ascending numbers seldom resizes; the extra one
    // covers number 0.
    if (number >= std::ssize(selection.IsMember))
        selection.IsMember.resize(2 * number + 1);
    selection.IsMember[number] = true;
    selection.Order.push_back(number);
}

void RemoveFromSelection(Selection& selection, int number)
{
    if (!InSelection(selection, number))
        return;
    selection.IsMember[number] = false;
    std::erase(selection.Order, number);
}

void ClearSelection(Selection& selection)
{
    selection = {};
}

} // namespace varlow
