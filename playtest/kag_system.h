// The two KAG3 systems that generated games are played with: the classic KAG 3.29
// (Kirikiri 2, Shift_JIS) and the KAG 3.32 made for Kirikiri Z (UTF-8 as published). Each
// is the template folder of its distribution inside the engine's folder.
#pragma once

#include <array>
#include <ostream>
#include <string>

namespace talvera::playtest {

struct KagSystem {
    const char* name;    // in test names
    const char* folder;  // below the engine's folder
};

inline constexpr std::array<KagSystem, 2> kKagSystems = {{
    {"classic", "kag3/classic"},
    {"z", "kag3/z"},
}};

inline std::ostream& operator<<(std::ostream& out, const KagSystem& system) {
    return out << system.name;
}

}  // namespace talvera::playtest
