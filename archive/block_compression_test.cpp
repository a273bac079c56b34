// Blocks packed on several threads come out as on one: the archive's bytes must never depend
// on the machine that wrote it.
#include "archive/block_compression.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <vector>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

// Ten blocks that take both ways through PackBlock: 0, 3 and 6 do not shrink, the last is empty
// and the others repeat one letter. No two lengths are equal, so a block stored in another's place
// would show.
std::vector<ArchiveBlock> SomeBlocks() {
    std::vector<ArchiveBlock> blocks;
    for (unsigned i = 0; i < 9; ++i) {
        ArchiveBlock block;
        block.bytes = i % 3 == 0 ? testing::IncompressibleBytes(50000 + i, i)
                                 : std::string(70000 + i * 1000, static_cast<char>('a' + i));
        blocks.push_back(block);
    }
    blocks.push_back(ArchiveBlock{});  // an empty file's block
    return blocks;
}

// The run on one thread is the yardstick. With ten blocks, 2, 3 and 8 threads each get that many
// workers.
TEST(PackBlocks, GivesTheSameBytesOnOneThreadAsOnMany) {
    std::vector<ArchiveBlock> one = SomeBlocks();
    PackBlocks(one, false, 1);
    for (const unsigned threads : {2u, 3u, 8u}) {
        // Made anew for each run, since PackBlocks replaces the bytes in place.
        std::vector<ArchiveBlock> many = SomeBlocks();
        PackBlocks(many, false, threads);
        // Ends the test on a difference, before many is indexed by one's positions.
        ASSERT_EQ(many.size(), one.size());
        for (std::size_t i = 0; i < one.size(); ++i) {
            EXPECT_EQ(many[i].bytes, one[i].bytes) << "block " << i << ", threads " << threads;
            EXPECT_EQ(many[i].compressed, one[i].compressed);
            EXPECT_EQ(many[i].adler32, one[i].adler32);
        }
    }
}

// Takes each way out of PackBlock: made smaller, kept for store, kept for lack of gain, and empty.
TEST(PackBlock, CompressesOnlyWhatGetsSmallerAndStoreNeverDoes) {
    struct Case {
        std::string bytes;
        bool store;
        bool compressed;
    };
    const Case cases[] = {
        {std::string(100000, 'x'), false, true},
        {std::string(100000, 'x'), true, false},
        {testing::IncompressibleBytes(100000, 7), false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        ArchiveBlock block;
        block.bytes = c.bytes;
        PackBlock(block, c.store);
        EXPECT_EQ(block.compressed, c.compressed);
        EXPECT_EQ(block.originalSize, c.bytes.size());
        // Computed over the case's bytes and not block.bytes, which may be the zlib stream by now.
        EXPECT_EQ(block.adler32,
                  adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(c.bytes.data()),
                          static_cast<uInt>(c.bytes.size())));
        if (!c.compressed) {
            EXPECT_EQ(block.bytes, c.bytes);
            continue;
        }
        // uncompress needs room for the whole original, whose length the zlib stream does not tell
        // beforehand.
        std::string back(c.bytes.size(), '\0');
        uLongf size = static_cast<uLongf>(back.size());
        ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(back.data()), &size,
                             reinterpret_cast<const Bytef*>(block.bytes.data()),
                             static_cast<uLong>(block.bytes.size())),
                  Z_OK);
        EXPECT_EQ(back, c.bytes);
        EXPECT_LT(block.bytes.size(), c.bytes.size());
    }
}

}  // namespace
}  // namespace talvera
