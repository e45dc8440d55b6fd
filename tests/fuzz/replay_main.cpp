// SPDX-License-Identifier: MIT
// Runs a fuzz target over the files given, so that the corpus is an
// ordinary test where libFuzzer is absent. CMake names the files: WASI's
// C++ library has no <filesystem> to list a folder with.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size);

namespace {

// False where the file cannot be read.
bool replay(char const* file) {
    std::ifstream in{file, std::ios::binary};
    if (!in) return false;
    std::vector<char> const bytes{std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
    LLVMFuzzerTestOneInput(reinterpret_cast<std::uint8_t const*>(bytes.data()), bytes.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (!replay(argv[i])) {
            std::printf("cannot read %s\n", argv[i]);
            return 1;
        }
    }
    std::printf("replayed %d inputs\n", argc - 1);
    return argc > 1 ? 0 : 1;
}
