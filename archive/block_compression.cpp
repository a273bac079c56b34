/*
 * Turns blocks of file bytes into what the archive stores, each packed in place and on its own.
 * PackBlocks hands out indexes through one shared counter; a worker touches only the block it
 * drew, so no lock is needed and the result does not depend on who finishes first.
 */
#include "archive/block_compression.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace talvera {

namespace {

// zlib's own default level: what zip -r uses, a fair trade of time for size.
constexpr int kCompressionLevel = 6;

}  // namespace

void PackBlock(ArchiveBlock& block, bool store) {
    block.originalSize = block.bytes.size();
    // Taken before the bytes are replaced below; an empty block gets 1, Adler-32's start value.
    block.adler32 = static_cast<std::uint32_t>(
        adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(block.bytes.data()),
                static_cast<uInt>(block.bytes.size())));
    block.compressed = false;
    if (store || block.bytes.empty())
        return;
    std::string packed(compressBound(static_cast<uLong>(block.bytes.size())), '\0');
    uLongf packedSize = static_cast<uLongf>(packed.size());
    const int result = compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                                 reinterpret_cast<const Bytef*>(block.bytes.data()),
                                 static_cast<uLong>(block.bytes.size()), kCompressionLevel);
    // A tie keeps the original too. A one-byte block stays as it is, since zlib's header and
    // trailer alone take six.
    if (result != Z_OK || packedSize >= block.bytes.size())
        return;
    packed.resize(packedSize);
    block.bytes = std::move(packed);
    block.compressed = true;
}

void PackBlocks(std::span<ArchiveBlock> blocks, bool store, unsigned threads) {
    // No more workers than blocks: 8 threads for 3 blocks give 3, and 0 threads give 1.
    const std::size_t workers = std::min<std::size_t>(std::max(threads, 1u), blocks.size());
    if (workers <= 1) {
        for (ArchiveBlock& block : blocks)
            PackBlock(block, store);
        return;
    }
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < blocks.size(); i = next++)
            PackBlock(blocks[i], store);
    };
    std::vector<std::thread> pool;
    pool.reserve(workers - 1);
    for (std::size_t i = 1; i < workers; ++i)
        pool.emplace_back(work);
    work();
    // The threads use next and blocks by reference, so they have to end before this returns.
    for (std::thread& thread : pool)
        thread.join();
}

}  // namespace talvera
