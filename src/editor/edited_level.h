// Holds a level open for editing: its objects, the name lists and the undo store live exactly as long as this does.
#pragma once

#include <memory>
#include <string_view>

namespace varlow {

class EditedLevel {
public:
    // A new level is empty and takes the place of the one of that name. Null when the level cannot be loaded, which
    // has been reported.
    static std::unique_ptr<EditedLevel> Open(std::string_view name, bool isNew);

    ~EditedLevel();
    EditedLevel(const EditedLevel&) = delete;
    EditedLevel& operator=(const EditedLevel&) = delete;

private:
    EditedLevel() = default;
};

} // namespace varlow
