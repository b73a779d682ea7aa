// The test program has its own pwrite, fsync, close, rename and link, which take the place of the C library's. They let
// a test step in before each of the calls by which a file reaches the disk.
#pragma once

#include <functional>
#include <string_view>

namespace varlow::test {

class FileCallHook {
public:
    // The function is given the name of each call, which fails if it returns false.
    explicit FileCallHook(std::function<bool(std::string_view call)> allow);
    ~FileCallHook();
    FileCallHook(const FileCallHook&) = delete;
    FileCallHook& operator=(const FileCallHook&) = delete;
};

} // namespace varlow::test
