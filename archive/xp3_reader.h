// Reads an XP3 archive back: the list of its files and each file's bytes. Every size and
// offset is checked against the archive before it is used, so a damaged archive or one that
// is no archive at all gives a reason, never a crash.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_system.h"

namespace talvera {

struct Xp3Segment {
    bool compressed = false;
    std::uint64_t offset = 0;
    std::uint64_t originalSize = 0;
    std::uint64_t archivedSize = 0;
};

struct Xp3Entry {
    std::u16string name;
    std::uint64_t originalSize = 0;
    std::uint64_t archivedSize = 0;
    std::uint32_t adler32 = 1;
    std::vector<Xp3Segment> segments;
};

// Receives a file's bytes piece by piece; false stops the reading.
using Xp3Sink = std::function<bool(std::string_view piece)>;

class Xp3Reader {
  public:
    // Reads the header and the index. False with the reason (code page 932) when the file
    // cannot be read, is no XP3 archive, is cut short or has a damaged index.
    bool Open(const fs::path& archive, std::string* error);

    const std::vector<Xp3Entry>& Entries() const { return entries_; }

    // Hands the entry's original bytes to the sink, a few hundred kilobytes at a time, and
    // checks their size and Adler-32. False with the reason when the data is damaged.
    bool ReadEntry(const Xp3Entry& entry, const Xp3Sink& sink, std::string* error) const;
    // The same into one string, for files known to be small.
    bool ReadEntry(const Xp3Entry& entry, std::string& contents, std::string* error) const;

  private:
    fs::path path_;
    std::uint64_t size_ = 0;
    std::vector<Xp3Entry> entries_;
};

// The index's bytes (decompressed) as entries, for Open and for tests of damaged indexes.
bool ParseXp3Index(std::string_view index, std::uint64_t archiveSize,
                   std::vector<Xp3Entry>& entries, std::string* error);

}  // namespace talvera
