// A set of object numbers that remembers the order in which they were added. Its head is the most recent one. Only the
// holder knows which kind of object the numbers mean.
#pragma once

#include <initializer_list>
#include <vector>

namespace varlow {

class Selection {
public:
    using value_type = int;
    using const_iterator = std::vector<int>::const_reverse_iterator;

    Selection() = default;
    Selection(std::initializer_list<int> headFirst);

    bool Empty() const { return Order.empty(); }
    int Size() const { return static_cast<int>(Order.size()); }
    int Head() const { return Order.back(); }
    // Both go from the head.
    int operator[](int position) const { return begin()[position]; }
    const_iterator begin() const { return Order.rbegin(); }
    const_iterator end() const { return Order.rend(); }

    bool operator==(const Selection& other) const { return Order == other.Order; }

private:
    friend void AddToSelection(Selection& selection, int number);
    friend void RemoveFromSelection(Selection& selection, int number);
    friend bool InSelection(const Selection& selection, int number);

    std::vector<int> Order; // the head is last
    std::vector<bool> IsMember;
};

// The number becomes the head, unless it is there already: then it keeps its place.
void AddToSelection(Selection& selection, int number);
void RemoveFromSelection(Selection& selection, int number);
void ClearSelection(Selection& selection);

// In constant time. NoObject is in no selection.
inline bool InSelection(const Selection& selection, int number)
{
    return number >= 0 && number < std::ssize(selection.IsMember) && selection.IsMember[number];
}

// The numbers below `count` that pass the test, the highest at the head.
template <class Test>
Selection SelectWhere(int count, Test test)
{
    Selection selection;
    for (int number = 0; number < count; ++number)
        if (test(number))
            AddToSelection(selection, number);
    return selection;
}

} // namespace varlow
