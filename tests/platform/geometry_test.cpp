/*
 * Checks BesideOf on one fixed screen: each case pairs an owner and a window with the corners that
 * both should end up at, or with none where the two cannot stand side by side.
 */
#include "platform/geometry.h"

#include <gmock/gmock.h>

namespace varlow {
namespace {

constexpr Rect Desktop{0, 0, 1366, 768};

struct SideBySideCase {
    const char* name;
    Rect owner;
    Size window;
    // Both corners are empty where no arrangement exists; the loop then compares nothing more.
    std::optional<Point> ownerCorner;
    std::optional<Point> windowCorner;
};

TEST(BesideOf, PutsAWindowWhereItCoversNotItsOwnerAndMovesTheOwnerOnlyWhenItMust)
{
    // With too little room on either side the owner moves no further than it must: 771 + 470 =
    // 1241 of 1366 pixels, so it goes to 1366 - 1241 = 125 and the window to 125 + 771 = 896. A
    // window that would end below the screen is raised, 768 - 600 = 168, but not above 0.
    const SideBySideCase cases[] = {
        {"room on the right", {100, 200, 500, 500}, {400, 300}, Point{100, 200}, Point{500, 200}},
        {"room on the left only", {700, 200, 1200, 500}, {400, 300}, Point{700, 200}, Point{300, 200}},
        {"too little room on either side", {290, 100, 1061, 549}, {470, 367}, Point{125, 100}, Point{896, 100}},
        {"too little room on the left, which has more",
         {600, 100, 1300, 500},
         {650, 300},
         Point{650, 100},
         Point{0, 100}},
        {"too tall below the owner's top", {100, 500, 500, 700}, {400, 600}, Point{100, 500}, Point{500, 168}},
        {"taller than the screen", {100, 100, 500, 700}, {400, 900}, Point{100, 100}, Point{500, 0}},
        {"both exactly as wide as the screen", {0, 0, 966, 400}, {400, 300}, Point{0, 0}, Point{966, 0}},
        {"too wide for both", {0, 0, 967, 400}, {400, 300}, std::nullopt, std::nullopt},
    };
    for (const auto& [name, owner, window, ownerCorner, windowCorner] : cases) {
        SCOPED_TRACE(name);
        const std::optional<SideBySide> places = BesideOf(owner, window, Desktop);
        ASSERT_EQ(places.has_value(), ownerCorner.has_value());
        if (places) {
            EXPECT_EQ(places->owner, ownerCorner);
            EXPECT_EQ(places->window, windowCorner);
        }
    }
}

} // namespace
} // namespace varlow
