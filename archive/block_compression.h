// The blocks of an archive's files, compressed on every core. Each block is compressed on its
// own, so the bytes written never depend on how many threads did the work.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace talvera {

struct ArchiveBlock {
    std::string bytes;  // the original bytes; once packed, what is stored
    std::uint64_t originalSize = 0;
    bool compressed = false;    // zlib stream (else the original bytes)
    std::uint32_t adler32 = 1;  // Adler-32 of the original bytes
};

// Compresses the block's bytes into one zlib stream and keeps that when it is smaller than
// the original; with store, keeps the original. Sets the size and the Adler-32.
void PackBlock(ArchiveBlock& block, bool store);

// PackBlock for every block, on up to threads threads (at least one).
void PackBlocks(std::span<ArchiveBlock> blocks, bool store, unsigned threads);

}  // namespace talvera
