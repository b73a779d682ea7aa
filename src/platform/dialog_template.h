// The vocabulary in which dialogs are described: nested rows, columns and groups of numbered controls. Nothing has a
// position; sizes follow from the texts and the font. Tab visits the controls in the order in which they are written.
#pragma once

#include "platform/geometry.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace varlow {

using ControlId = int;
inline constexpr ControlId NoControl = -1;
inline constexpr ControlId IdOk = 1;
inline constexpr ControlId IdCancel = 2;

namespace layout {

enum class Kind {
    Column,
    Row,
    Grid,
    Form,
    Group,
    Pages,
    Buttons,
    Space,
    Rule,
    Label,
    Static,
    Edit,
    Button,
    CheckBox,
    Radio,
    List,
    Combo,
    Gauge,
    Slider,
    Placeholder,
};

enum class Align { Left, Centre, Right };

struct Item {
    Item(Kind what, std::vector<Item> items) : kind(what), children(std::move(items)) {}
    explicit Item(Kind what, ControlId number = NoControl, std::string label = {})
        : kind(what), id(number), text(std::move(label))
    {
    }

    Kind kind;
    ControlId id = NoControl;
    std::string text;
    std::vector<Item> children;
    int columns = 0;    // of a grid
    int characters = 0; // least width
    int lines = 0;      // least height
    Size pixels;        // of a placeholder
    int stretch = 0;
    Align align = Align::Left;
    bool framed = false;
    bool wrapped = false;
    bool fixedPitch = false;

    // At least so many characters wide; an edit or a button is exactly so wide.
    Item Wide(int count) const { return With(&Item::characters, count); }
    Item High(int count) const { return With(&Item::lines, count); }
    // Takes this share of the spare room of its row or column.
    Item Stretch(int share = 1) const { return With(&Item::stretch, share); }
    Item Aligned(Align how) const { return With(&Item::align, how); }
    // A text in a sunken frame.
    Item Framed() const { return With(&Item::framed, true); }
    // A text that breaks into lines at the width given with Wide.
    Item Wrapped() const { return With(&Item::wrapped, true); }
    Item FixedPitch() const { return With(&Item::fixedPitch, true); }

private:
    template <class Value>
    Item With(Value Item::*field, Value value) const
    {
        Item changed = *this;
        changed.*field = value;
        return changed;
    }
};

// Items from top to bottom.
struct Column : Item {
    Column(std::vector<Item> items) : Item(Kind::Column, std::move(items)) {}
    Column(std::initializer_list<Item> items) : Column(std::vector(items)) {}
};

// Items from left to right.
struct Row : Item {
    Row(std::initializer_list<Item> items) : Item(Kind::Row, items) {}
};

// Items in aligned cells, row by row. Space leaves a cell empty; a stretching item stretches its column.
struct Grid : Item {
    Grid(int columnCount, std::vector<Item> cells) : Item(Kind::Grid, std::move(cells)) { columns = columnCount; }
};

// Lines of a label and a field. The label's mnemonic leads to the field.
struct Form : Item {
    Form(std::initializer_list<std::pair<std::string, Item>> fields) : Item(Kind::Form)
    {
        for (const auto& [label, field] : fields) {
            children.emplace_back(Kind::Label, NoControl, label);
            children.push_back(field);
        }
    }
};

// A titled frame. The radio buttons in one group exclude each other.
struct Group : Item {
    Group(std::string title, Item content) : Group(NoControl, std::move(title), std::move(content)) {}
    Group(ControlId number, std::string title, Item content) : Item(Kind::Group, number, std::move(title))
    {
        children.push_back(std::move(content));
    }
};

// Groups that share one place, which is as large as the largest. TControl::Show brings one to the front.
struct Pages : Item {
    Pages(std::initializer_list<Item> pages) : Item(Kind::Pages, pages) {}
};

// The row of buttons that ends a dialog. Enter presses the first.
struct Buttons : Item {
    Buttons(std::initializer_list<Item> buttons) : Item(Kind::Buttons, buttons) {}
};

// Soaks up the spare room of its row or column.
struct Space : Item {
    Space() : Item(Kind::Space) {}
};

// A dividing line across its row or column.
struct Rule : Item {
    Rule() : Item(Kind::Rule) {}
};

// A fixed text. Its mnemonic leads to the next control.
struct Label : Item {
    explicit Label(std::string label) : Item(Kind::Label, NoControl, std::move(label)) {}
};

template <Kind ControlKind>
struct Numbered : Item {
    explicit Numbered(ControlId number, std::string label = {}) : Item(ControlKind, number, std::move(label)) {}
};
using Static = Numbered<Kind::Static>; // a text that the program sets; '&' is an ordinary character in it
using Edit = Numbered<Kind::Edit>;
using Button = Numbered<Kind::Button>;
using CheckBox = Numbered<Kind::CheckBox>;
using Radio = Numbered<Kind::Radio>;
using List = Numbered<Kind::List>;
using Combo = Numbered<Kind::Combo>;
using Gauge = Numbered<Kind::Gauge>;
using Slider = Numbered<Kind::Slider>;

// A dark field, the room for a window that the program makes; see TDialog::Place.
struct Placeholder : Item {
    Placeholder(ControlId number, Size size) : Item(Kind::Placeholder, number) { pixels = size; }
};

inline const Button Ok{IdOk, "&OK"};
inline const Button Cancel{IdCancel, "&Cancel"};
inline const Button Close{IdOk, "&Close"};

} // namespace layout

struct DialogTemplate {
    std::string caption;
    layout::Item content;
    bool canMinimise = false;
};

} // namespace varlow
