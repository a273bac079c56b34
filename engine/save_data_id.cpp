#include "engine/save_data_id.h"

#include <array>
#include <cstdint>

#include <fmt/format.h>

namespace talvera {

namespace {

// 64-bit FNV-1a from the given start; two starts give the 128 bits of the ID.
std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t hash) {
    constexpr std::uint64_t kPrime = 0x100000001B3ULL;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= kPrime;
    }
    return hash;
}

}  // namespace

std::string SaveDataId(std::string_view title, std::string_view projectName) {
    // The length of the title keeps "ab" + "c" and "a" + "bc" apart.
    const std::string name = "talvera save data\n" + std::to_string(title.size()) + "\n" +
                             std::string(title) + "\n" + std::string(projectName);
    std::uint64_t high = Fnv1a(name, 0xCBF29CE484222325ULL);
    std::uint64_t low = Fnv1a(name, 0x84222325CBF29CE4ULL ^ high);
    high = (high & ~0xF000ULL) | 0x8000ULL;                // version 8
    low = (low & ~(0xC000ULL << 48)) | (0x8000ULL << 48);  // RFC 4122 variant
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF,
                       high & 0xFFFF, low >> 48, low & 0xFFFFFFFFFFFFULL);
}

}  // namespace talvera
