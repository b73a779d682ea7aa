// Stands for a full disk: while it lives, a write that would take a file beyond the limit fails.
#pragma once

#include <csignal>

#include <sys/resource.h>

namespace varlow::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &SavedLimit);
        const rlimit limit{bytes, SavedLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &SavedLimit);
        std::signal(SIGXFSZ, SavedHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit SavedLimit{};
    void (*SavedHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

} // namespace varlow::test
