// Files written into an archive come back byte for byte through the reader, whatever their
// names and contents, and the archive's bytes do not depend on the threads that wrote it.
#include <gtest/gtest.h>

#include <vector>

#include "archive/archive_name.h"
#include "archive/xp3_reader.h"
#include "archive/xp3_writer.h"
#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

// Each line carries its number, so the text repeats enough for zlib to shrink it without being one
// constant run. The loop stops at or past the size and the resize cuts the surplus, perhaps in the
// middle of a line; size 0 gives an empty string.
std::string Compressible(std::size_t size) {
    std::string bytes;
    for (int line = 0; bytes.size() < size; ++line)
        bytes += "[cm]line " + std::to_string(line) + " of the story\r\n";
    bytes.resize(size);
    return bytes;
}

// The initializers below leave out compresses where the file is expected to be stored raw even
// when compression is allowed.
struct StoredFile {
    std::u16string name;
    std::string bytes;
    bool compresses = false;  // zlib makes it smaller
};

// The order matters: the round trip test looks up the empty file as entry 2 and the long one as
// entry 3.
std::vector<StoredFile> SampleFiles() {
    // The noise file is one byte longer than a block, so its second block holds a single byte.
    return {
        {u"startup.tjs", "Scripts.execStorage(\"system/Initialize.tjs\");\r\n"},
        {u"bgimage/教室.png", testing::IncompressibleBytes(3000, 28)},
        {u"others/empty.txt", ""},
        {u"bgm/long.ogg", Compressible(2 * xp3::kBlockSize + 12345), true},  // three blocks
        {u"sound/noise.wav", testing::IncompressibleBytes(xp3::kBlockSize + 1, 28)},
        {u"fgimage/ｷｬﾗ/笑顔.txt", Compressible(1000), true},
    };
}

// Writes the files below the folder under their names and gives them as sources.
std::vector<Xp3Source> Sources(const fs::path& folder, const std::vector<StoredFile>& files) {
    std::vector<Xp3Source> sources;
    for (const StoredFile& file : files) {
        // Only the path on disk goes through UTF-8; the source keeps the UTF-16 name, so the
        // comparison with the archive's entry does not depend on how the file system spells it.
        const fs::path path = folder / Utf8ToFsPath(Utf16ToUtf8(file.name));
        WriteFile(path, file.bytes);
        sources.push_back({file.name, path});
    }
    return sources;
}

TEST(Xp3RoundTrip, EveryFileComesBackByteForByte) {
    for (const bool store : {false, true}) {
        TempFolder temp;
        const std::vector<StoredFile> files = SampleFiles();
        const std::vector<Xp3Source> sources = Sources(temp.Path() / "project", files);
        // The block size stays at its default, which the sizes in SampleFiles are built around.
        Xp3WriteOptions options;
        options.store = store;
        std::string error;
        ASSERT_TRUE(WriteXp3Archive(temp.Path() / "data.xp3", sources, options, {}, &error))
            << error;

        Xp3Reader reader;
        ASSERT_TRUE(reader.Open(temp.Path() / "data.xp3", &error)) << error;
        // An assertion and not an expectation, because the loop indexes the entries by the
        // position of the files.
        ASSERT_EQ(reader.Entries().size(), files.size());
        for (std::size_t i = 0; i < files.size(); ++i) {
            const Xp3Entry& entry = reader.Entries()[i];
            EXPECT_EQ(entry.name, files[i].name);
            EXPECT_EQ(entry.originalSize, files[i].bytes.size());
            std::string back;
            ASSERT_TRUE(reader.ReadEntry(entry, back, &error)) << error;
            // Comparing inside EXPECT_TRUE makes a mismatch print the file's name instead of both
            // contents.
            EXPECT_TRUE(back == files[i].bytes) << Utf16ToUtf8(entry.name);
            // One compressed segment is enough to count the file as compressed; with store set,
            // not a single one may be.
            bool anyCompressed = false;
            for (const Xp3Segment& segment : entry.segments)
                anyCompressed = anyCompressed || segment.compressed;
            EXPECT_EQ(anyCompressed, files[i].compresses && !store) << Utf16ToUtf8(entry.name);
        }
        // The large file is cut into blocks; the empty one has its one empty segment.
        EXPECT_EQ(reader.Entries()[3].segments.size(), 3u);
        EXPECT_EQ(reader.Entries()[2].segments.size(), 1u);
        // Compression must bring the long text below a quarter of its size. With store set the
        // bound is UINT64_MAX, so the size is not put to the test.
        EXPECT_LT(reader.Entries()[3].archivedSize, store ? UINT64_MAX : files[3].bytes.size() / 4);
    }
}

TEST(Xp3RoundTrip, TheArchiveIsTheSameOnOneThreadAndOnMany) {
    TempFolder temp;
    const std::vector<Xp3Source> sources = Sources(temp.Path() / "project", SampleFiles());
    std::string first;
    // The sample makes nine blocks, and the batch limits are 3, 6 and 21. The same data is thus
    // flushed in threes, as six and three, and all at once, so batch borders are covered as well
    // as threads.
    for (const unsigned threads : {1u, 2u, 7u}) {
        Xp3WriteOptions options;
        options.threads = threads;
        const fs::path archive = temp.Path() / ("data" + std::to_string(threads) + ".xp3");
        ASSERT_TRUE(WriteXp3Archive(archive, sources, options, {}, nullptr));
        const std::string bytes = ReadFile(archive);
        if (first.empty())
            first = bytes;
        EXPECT_TRUE(bytes == first) << threads << " threads";
    }
}

TEST(Xp3RoundTrip, ProgressEndsAtTheTotal) {
    TempFolder temp;
    const std::vector<Xp3Source> sources = Sources(temp.Path() / "project", SampleFiles());
    std::vector<std::pair<std::uint64_t, std::uint64_t>> calls;
    ASSERT_TRUE(WriteXp3Archive(
        temp.Path() / "data.xp3", sources, {},
        [&](std::uint64_t done, std::uint64_t total) { calls.emplace_back(done, total); },
        nullptr));
    // Guards the call to back() below, which needs at least one element.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().first, calls.back().second);
    // How many calls come depends on the batch limit and so on the machine's cores; only their
    // order and the last one are fixed.
    for (std::size_t i = 1; i < calls.size(); ++i)
        EXPECT_LE(calls[i - 1].first, calls[i].first);
}

TEST(Xp3Writer, RefusesNamesTheEngineCouldNotTellApartAndLeavesNoArchive) {
    TempFolder temp;
    // On a disk that ignores case both names land in one file. That does no harm here, since the
    // writer refuses the names before it opens any source.
    const std::vector<Xp3Source> sources =
        Sources(temp.Path() / "project", {{u"bgimage/Room.png", "a"}, {u"bgimage/room.png", "b"}});
    std::string error;
    EXPECT_FALSE(WriteXp3Archive(temp.Path() / "data.xp3", sources, {}, {}, &error));
    EXPECT_NE(error.find("bgimage/Room.png"), std::string::npos) << error;
    EXPECT_FALSE(PathExists(temp.Path() / "data.xp3"));
}

TEST(Xp3Writer, AFileThatCannotBeReadLeavesNoArchive) {
    TempFolder temp;
    std::vector<Xp3Source> sources = Sources(temp.Path() / "project", {{u"a.ks", "text"}});
    // This source is listed but never written to disk. It comes second, so the archive has already
    // been created when the failure occurs and has to be removed again.
    sources.push_back({u"gone.ks", temp.Path() / "project" / "gone.ks"});
    std::string error;
    EXPECT_FALSE(WriteXp3Archive(temp.Path() / "data.xp3", sources, {}, {}, &error));
    EXPECT_NE(error.find("gone.ks"), std::string::npos) << error;
    EXPECT_FALSE(PathExists(temp.Path() / "data.xp3"));
}

}  // namespace
}  // namespace talvera
