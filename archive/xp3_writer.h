// Writes an XP3 archive, streaming: each file is read and compressed in blocks, so that an
// archive of any size needs a few dozen megabytes of memory at most.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "archive/xp3_format.h"
#include "base/file_system.h"

namespace talvera {

// A file to store: its name in the archive ("scenario/first.ks") and where it is on disk.
struct Xp3Source {
    std::u16string name;
    fs::path path;
};

struct Xp3WriteOptions {
    bool store = false;    // never compress
    unsigned threads = 0;  // 0: every core
    std::size_t blockSize = xp3::kBlockSize;
};

// Told after each batch of blocks: bytes of the files read so far, and of them all.
using Xp3Progress = std::function<void(std::uint64_t done, std::uint64_t total)>;

// Writes the files, in the order given, into a new archive. The bytes depend only on the
// files and the options, never on the number of threads or the time. False (and no archive
// left behind) when a file cannot be read, the archive cannot be written, or two names are
// the same ignoring case (the engine could reach only one of them); the reason in *error
// (code page 932).
bool WriteXp3Archive(const fs::path& archive, std::span<const Xp3Source> sources,
                     const Xp3WriteOptions& options, const Xp3Progress& progress,
                     std::string* error);

}  // namespace talvera
