// The XP3 reader on any bytes: it opens or says why, and every file it then reads back has
// the size its entry promises, or the read says why not.
#pragma once

#include <string>
#include <string_view>

#include "archive/xp3_reader.h"
#include "fuzz/scratch_folder.h"

namespace talvera::fuzz {

inline bool CheckXp3Reader(std::string_view bytes) {
    Xp3Reader reader;
    std::string error;
    if (!reader.Open(ScratchFile("data.xp3", bytes), &error))
        return !error.empty() && reader.Entries().empty();
    for (const Xp3Entry& entry : reader.Entries()) {
        std::uint64_t size = 0;
        const bool read = reader.ReadEntry(
            entry,
            [&size](std::string_view piece) {
                size += piece.size();
                return true;
            },
            &error);
        if (read ? size != entry.originalSize : error.empty())
            return false;
    }
    return true;
}

}  // namespace talvera::fuzz
