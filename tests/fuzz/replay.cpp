// Runs a fuzz target's entry point over its seed frames: every file (or named pipe, read to its
// end) of the folders named on the command line, in name order (an empty input when no folder is
// named). Arguments in libFuzzer's form -name=value are the target's own options (which reply key
// or file it reads), not folders. The target aborts on
// what it must not see, so a replay that returns has held its checks for every frame.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int main(int argc, char **argv)
{
    std::vector<std::filesystem::path> files;
    int folders = 0;
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-')
            continue;
        ++folders;
        std::error_code error;
        for (const auto &entry : std::filesystem::directory_iterator(argv[i], error))
            if (entry.is_regular_file() || entry.is_fifo())
                files.push_back(std::filesystem::absolute(entry.path()));
        if (error) {
            std::fprintf(stderr, "cannot read %s: %s\n", argv[i], error.message().c_str());
            return 1;
        }
    }
    std::sort(files.begin(), files.end());
    LLVMFuzzerInitialize(&argc, &argv);
    if (folders == 0) {
        LLVMFuzzerTestOneInput(nullptr, 0);
        std::printf("empty input replayed\n");
        return 0;
    }
    for (const auto &path : files) {
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::printf("%s\n", path.filename().c_str());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    }
    std::printf("%zu frames replayed\n", files.size());
    return files.empty() ? 1 : 0;
}
