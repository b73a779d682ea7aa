// The test program has its own pwrite, fsync, close, rename, renameat2, link and unlink, which take the place of the C
// library's. They let a test step in before and after each of the calls by which a file reaches the disk or leaves a
// name.
#pragma once

#include <cerrno>
#include <functional>
#include <string_view>

namespace varlow::test {

class FileCallHook {
public:
    // The function is given the name of each call, "rename" for all kinds of renames, which fails with `error` if it
    // returns false. `done` is given the name of each call that has been made.
    explicit FileCallHook(std::function<bool(std::string_view call)> allow, int error = EIO,
                          std::function<void(std::string_view call)> done = nullptr);
    ~FileCallHook();
    FileCallHook(const FileCallHook&) = delete;
    FileCallHook& operator=(const FileCallHook&) = delete;
};

} // namespace varlow::test
