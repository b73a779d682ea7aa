// Every number of a table in ascending order, for the searches that run over a selection as well as over all objects.
#pragma once

namespace varlow {

// The numbers from 0 up to, but not including, `count`. A range of its own, as clang's concepts do not yet accept the
// standard library's number views.
class NumbersBelow {
public:
    class Iterator {
    public:
        explicit Iterator(int number) : Number(number) {}
        int operator*() const { return Number; }
        Iterator& operator++()
        {
            ++Number;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        int Number;
    };

    explicit NumbersBelow(int count) : Count(count) {}
    Iterator begin() const { return Iterator(0); }
    Iterator end() const { return Iterator(Count); }

private:
    int Count;
};

} // namespace varlow
