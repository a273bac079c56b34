// What the reader does with files that are no good archive: a reason, never a crash, and
// never a file's bytes that differ from what was stored.
#include "archive/xp3_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "archive/little_endian.h"
#include "archive/xp3_format.h"
#include "archive/xp3_writer.h"
#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

// A small good archive: a stored text and a compressed one.
std::string GoodArchive(const TempFolder& temp, bool store = false) {
    WriteFile(temp.Path() / "in" / "startup.tjs", "Scripts.execStorage(\"a.tjs\");\r\n");
    WriteFile(temp.Path() / "in" / "first.ks", std::string(5000, 'k'));
    const std::vector<Xp3Source> sources = {
        {u"startup.tjs", temp.Path() / "in" / "startup.tjs"},
        {u"scenario/first.ks", temp.Path() / "in" / "first.ks"}};
    Xp3WriteOptions options;
    options.store = store;
    // EXPECT, since gtest's ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(WriteXp3Archive(temp.Path() / "good.xp3", sources, options, {}, nullptr));
    return ReadFile(temp.Path() / "good.xp3");
}

// Open's reason for the bytes, "" when it opened.
std::string OpenError(const TempFolder& temp, std::string_view bytes) {
    WriteFile(temp.Path() / "bad.xp3", bytes);
    Xp3Reader reader;
    std::string error;
    return reader.Open(temp.Path() / "bad.xp3", &error) ? "" : error;
}

// What fails before an index is looked at: files too short for the magic, other files, and a magic
// whose CR LF became LF. The folder at the end has to fail as well, whatever the reason given.
TEST(Xp3Reader, RefusesWhatIsNoArchive) {
    TempFolder temp;
    const std::string png = "\x89PNG\r\n\x1A\n" + std::string(40, '\0');
    for (const std::string& bytes :
         {std::string(), std::string("XP3"), png, std::string("MORVA!NOVEL_SCR\r\n"),
          std::string("XP3\n \n\x1A\x8B\x67\x01") + std::string(20, '\0')}) {
        EXPECT_EQ(OpenError(temp, bytes), "not an XP3 archive") << bytes;
    }
    Xp3Reader reader;
    std::string error;
    EXPECT_FALSE(reader.Open(temp.Path(), &error));
    EXPECT_FALSE(error.empty());
}

TEST(Xp3Reader, RefusesATruncatedArchiveAtEveryLength) {
    TempFolder temp;
    const std::string good = GoodArchive(temp);
    // Starts at 11, since less than the magic reads as no archive. Up to 18 bytes the index offset
    // is incomplete; from 19 on it points at an index that is not all there.
    for (std::size_t length = xp3::kMagic.size(); length < good.size(); ++length) {
        const std::string error = OpenError(temp, good.substr(0, length));
        EXPECT_NE(error.find("cut short"), std::string::npos) << length << ": " << error;
    }
    EXPECT_EQ(OpenError(temp, good), "");
}

TEST(Xp3Reader, RefusesADamagedIndex) {
    TempFolder temp;
    const std::string good = GoodArchive(temp);
    const auto indexAt = ReadLittleEndian<std::uint64_t>(std::string_view(good).substr(11));
    // Each byte of the compressed stream (after flags and the two sizes) flipped in turn.
    for (std::size_t at = indexAt + 17; at < good.size(); ++at) {
        std::string bad = good;
        // A nonzero mask, so the byte is sure to change.
        bad[at] = static_cast<char>(bad[at] ^ 0x5A);
        const std::string error = OpenError(temp, bad);
        EXPECT_NE(error.find("damaged"), std::string::npos) << at << ": " << error;
    }
    std::string unknownEncoding = good;
    // 5 is neither raw nor zlib in the low three bits and leaves 0x80 clear, so the error comes
    // from the encoding.
    unknownEncoding[indexAt] = 5;
    EXPECT_NE(OpenError(temp, unknownEncoding).find("damaged"), std::string::npos);
    std::string hugeSize = good;
    // The index size, after one byte of flags and the packed size. The packed size stays right so
    // that the reader gets as far as the size limit.
    hugeSize.replace(indexAt + 9, 8, std::string(8, '\xFF'));
    EXPECT_NE(OpenError(temp, hugeSize).find("damaged"), std::string::npos);
}

// An index (uncompressed) with one File chunk made of the given sub-chunks.
std::string IndexWith(const std::string& fileBody) {
    std::string index = "File";
    AppendLittleEndian<std::uint64_t>(index, fileBody.size());
    return index + fileBody;
}

// The name has to be four characters, since the reader takes four bytes for it. The size written
// is the body's real one, so a chunk that ends too early has to be cut afterwards.
std::string Chunk(std::string_view name, const std::string& body) {
    std::string chunk(name);
    AppendLittleEndian<std::uint64_t>(chunk, body.size());
    return chunk + body;
}

// A whole info chunk, header included. Its sizes are independent of those given to Segment, which
// lets a case set the two against each other.
std::string Info(std::uint64_t original, std::uint64_t archived, std::u16string name) {
    std::string info;
    AppendLittleEndian<std::uint32_t>(info, 0);
    AppendLittleEndian<std::uint64_t>(info, original);
    AppendLittleEndian<std::uint64_t>(info, archived);
    AppendLittleEndian<std::uint16_t>(info, name.size());
    for (char16_t c : name)
        AppendLittleEndian<std::uint16_t>(info, c);
    return Chunk("info", info);
}

// One 28-byte row without a chunk header; the caller wraps it in Chunk, or cuts it first.
std::string Segment(std::uint32_t flags, std::uint64_t offset, std::uint64_t original,
                    std::uint64_t archived) {
    std::string segment;
    AppendLittleEndian<std::uint32_t>(segment, flags);
    AppendLittleEndian<std::uint64_t>(segment, offset);
    AppendLittleEndian<std::uint64_t>(segment, original);
    AppendLittleEndian<std::uint64_t>(segment, archived);
    return segment;
}

// The value does not matter here: the parser stores it, and only reading a file's data compares
// it.
std::string Adler() {
    return Chunk("adlr", std::string(4, '\x01'));
}

// The parser gets the index and the archive's length directly, so no file is needed. Offset 998
// with 4 bytes runs 2 past the 1000; the huge offset plus 4 would wrap round to 2 and look in
// range if the reader added the two.
TEST(ParseXp3Index, RefusesSizesAndOffsetsOutsideTheArchive) {
    struct Case {
        const char* what;
        std::string index;
    };
    const std::uint64_t archiveSize = 1000;
    const Case cases[] = {
        {"chunk longer than the index", IndexWith(Info(4, 4, u"a")).substr(0, 20)},
        {"chunk header cut", std::string("Fil")},
        {"no segments", IndexWith(Info(4, 4, u"a") + Adler())},
        {"no adler", IndexWith(Info(4, 4, u"a") + Chunk("segm", Segment(0, 20, 4, 4)))},
        {"segment past the end",
         IndexWith(Info(4, 4, u"a") + Chunk("segm", Segment(0, 998, 4, 4)) + Adler())},
        {"huge offset",
         IndexWith(Info(4, 4, u"a") + Chunk("segm", Segment(0, UINT64_MAX - 1, 4, 4)) + Adler())},
        {"sizes do not add up",
         IndexWith(Info(8, 4, u"a") + Chunk("segm", Segment(0, 20, 4, 4)) + Adler())},
        {"raw segment of two sizes",
         IndexWith(Info(8, 4, u"a") + Chunk("segm", Segment(0, 20, 8, 4)) + Adler())},
        {"unknown segment encoding",
         IndexWith(Info(4, 4, u"a") + Chunk("segm", Segment(3, 20, 4, 4)) + Adler())},
        {"segment table cut",
         IndexWith(Info(4, 4, u"a") + Chunk("segm", Segment(0, 20, 4, 4).substr(0, 27)) + Adler())},
        {"name longer than info", IndexWith(Info(4, 4, u"abc").substr(0, 12 + 22 + 3) +
                                            Chunk("segm", Segment(0, 20, 4, 4)) + Adler())},
        {"empty name", IndexWith(Info(4, 4, u"") + Chunk("segm", Segment(0, 20, 4, 4)) + Adler())},
    };
    for (const Case& c : cases) {
        std::vector<Xp3Entry> entries;
        std::string error;
        EXPECT_FALSE(ParseXp3Index(c.index, archiveSize, entries, &error)) << c.what;
        EXPECT_NE(error.find("damaged"), std::string::npos) << c.what << ": " << error;
    }
    // The counterpart: with matching sizes the same parts are accepted, and the unknown time chunk
    // between them is skipped.
    std::vector<Xp3Entry> entries;
    ASSERT_TRUE(ParseXp3Index(IndexWith(Info(4, 4, u"a") + Chunk("time", "12345678") +
                                        Chunk("segm", Segment(0, 20, 4, 4)) + Adler()),
                              archiveSize, entries, nullptr));
    EXPECT_EQ(entries.size(), 1u);
}

// With store, the segment is copied as it is and only the checksum can notice the change; a single
// byte moved by 32 is sure to alter the Adler-32.
TEST(Xp3Reader, DamagedFileDataIsAnErrorNotOtherBytes) {
    for (const bool store : {true, false}) {
        TempFolder temp;
        std::string bad = GoodArchive(temp, store);
        Xp3Reader reader;
        ASSERT_TRUE(reader.Open(temp.Path() / "good.xp3", nullptr));
        const Xp3Segment& segment = reader.Entries()[0].segments[0];
        bad[segment.offset + 3] = static_cast<char>(bad[segment.offset + 3] ^ 0x20);
        // Written after Open, so the reader keeps the good index, and ReadEntry, which opens the
        // file anew, meets the changed byte.
        WriteFile(temp.Path() / "good.xp3", bad);
        std::string contents;
        std::string error;
        EXPECT_FALSE(reader.ReadEntry(reader.Entries()[0], contents, &error));
        EXPECT_NE(error.find("damaged"), std::string::npos) << error;
        // The other file's bytes are untouched, so damage to one file must not keep the next from
        // being read. ReadEntry empties contents first.
        EXPECT_TRUE(reader.ReadEntry(reader.Entries()[1], contents, &error)) << error;
    }
}

}  // namespace
}  // namespace talvera
