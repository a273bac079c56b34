// One libFuzzer program per target: the build compiles this file once for each name in
// fuzz/targets.h, with TALVERA_FUZZ_TARGET set to that name.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/targets.h"

#ifndef TALVERA_FUZZ_TARGET
#error "TALVERA_FUZZ_TARGET names the target to build"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const talvera::fuzz::Target* const target =
        talvera::fuzz::FindTarget(TALVERA_FUZZ_TARGET);
    if (target == nullptr) {
        std::fprintf(stderr, "unknown fuzz target %s\n", TALVERA_FUZZ_TARGET);
        std::abort();
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!target->check(bytes)) {
        std::fprintf(stderr, "fuzz target %s: check failed\n", TALVERA_FUZZ_TARGET);
        std::abort();
    }
    return 0;
}
