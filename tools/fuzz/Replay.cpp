/*
 * Collects paths from the arguments, sorts them and hands each file's bytes to the one fuzz target
 * linked in, which aborts on a finding.
 */
#include "Harness.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

// Reads every file named, and every file in every folder named, once, as fuzzing would.
int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        if (fs::is_directory(argv[i])) {
            std::ranges::copy(fs::directory_iterator(argv[i]), std::back_inserter(files));
        } else {
            files.emplace_back(argv[i]);
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "Name the inputs to read, or folders of them.\n");
        return 2;
    }
    // A folder lists its entries in no set order, so sorting makes runs repeatable.
    std::ranges::sort(files);
    for (const fs::path& file : files) {
        std::ifstream stream(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(stream), {}};
        // A file that fails to open stops the run; an empty one goes on as zero bytes.
        if (!stream && !stream.eof()) {
            std::fprintf(stderr, "%s cannot be read.\n", file.c_str());
            return 2;
        }
        // Printed before the call, so that after an abort the last line names the input.
        std::fprintf(stderr, "Reading %s\n", file.c_str());
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::fprintf(stderr, "Read %zu inputs.\n", files.size());
    return 0;
}
