// What nearly every test starts from.
#pragma once

#include "platform/application.h"
#include "support/driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace varlow::test {

inline const std::string Freedoom1 = "/usr/share/games/doom/freedoom1.wad";
inline const std::string Freedoom2 = "/usr/share/games/doom/freedoom2.wad";

using Data = std::vector<std::uint8_t>;

Data ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> data);
void WriteFile(const std::filesystem::path& path, std::string_view text);
// The names in a folder, sorted.
std::vector<std::string> FilesIn(const std::filesystem::path& folder = ".");
// As zlib computes it.
std::uint32_t Crc32(std::span<const std::uint8_t> data);

// Default options, no WAD, no level, a driver, and an empty current folder that is removed afterwards.
class Test : public testing::Test {
protected:
    Test();
    ~Test() override;

    Driver User;
    std::filesystem::path Folder;

private:
    std::filesystem::path StartFolder = std::filesystem::current_path();
};

// The same under an empty main window.
class WindowTest : public Test {
protected:
    WindowTest();

private:
    std::unique_ptr<TApplication> App;
};

} // namespace varlow::test
