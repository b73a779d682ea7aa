// The test program has its own pwrite, fsync, close, rename, renameat2, link and unlink, which take the place of the C
// library's. They let a test step in before each of the calls by which a file reaches the disk or leaves a name.
#pragma once

#include <cerrno>
#include <functional>
#include <string_view>

namespace varlow::test {

class FileCallHook {
public:
    // The function is given the name of each call, "rename" for both kinds of renames, which fails with `error` if it
    // returns false.
    explicit FileCallHook(std::function<bool(std::string_view call)> allow, int error = EIO);
    ~FileCallHook();
    FileCallHook(const FileCallHook&) = delete;
    FileCallHook& operator=(const FileCallHook&) = delete;
};

} // namespace varlow::test
