// The entry point of libFuzzer. scripts/fuzz builds and runs it.
#include "fuzz/read_everything.h"

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("varlow-fuzz-" + std::to_string(getpid()));
    varlow::fuzz::ReadEverything({data, size}, folder);
    return 0;
}
