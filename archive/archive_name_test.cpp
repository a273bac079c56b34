// Archive names from the names a project's files have on disk, and back for the terminal.
#include "archive/archive_name.h"

#include <gtest/gtest.h>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

TEST(Utf8ToUtf16, TakesEveryPlaneAndRefusesWhatIsNoUtf8) {
    EXPECT_EQ(Utf8ToUtf16("bgimage/a.png"), u"bgimage/a.png");
    EXPECT_EQ(Utf8ToUtf16("教室.png"), u"教室.png");
    EXPECT_EQ(Utf8ToUtf16("ｷｬﾗ"), u"ｷｬﾗ");
    EXPECT_EQ(Utf8ToUtf16("\xF0\x9F\x98\x80"), std::u16string(u"\U0001F600"));
    const char* broken[] = {"\x82\xA0",          // Shift_JIS あ
                            "\xC0\xAF",          // overlong "/"
                            "\xED\xA0\x80",      // a surrogate
                            "\xF4\x90\x80\x80",  // above U+10FFFF
                            "\xE6\x95"};         // cut short
    for (const char* bytes : broken)
        EXPECT_FALSE(Utf8ToUtf16(bytes).has_value()) << testing::U(bytes);
}

TEST(Utf16ToUtf8, IsTheInverseAndReplacesAnUnpairedSurrogate) {
    for (const char* text : {"", "scenario/first.ks", "bgimage/教室.png", "\xF0\x9F\x98\x80"})
        EXPECT_EQ(Utf16ToUtf8(*Utf8ToUtf16(text)), text);
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800)) + u"a"),
              "\xEF\xBF\xBD"
              "a");
}

TEST(ArchiveNameOf, JoinsThePartsWithSlashesWhateverTheNamesOnDisk) {
    EXPECT_EQ(ArchiveNameOf(fs::path("bgimage") / ToFsPath(testing::Sj("教室.png"))),
              u"bgimage/教室.png");
    EXPECT_EQ(ArchiveNameOf(fs::path("startup.tjs")), u"startup.tjs");
#ifndef _WIN32
    // A file unpacked from a Windows archive keeps its Shift_JIS bytes on Linux.
    EXPECT_EQ(ArchiveNameOf(fs::path("fgimage/\x8B\xB3\x8E\xBA.png")), u"fgimage/教室.png");
    EXPECT_FALSE(ArchiveNameOf(fs::path("bad\x80\xFF.png")).has_value());
#endif
}

}  // namespace
}  // namespace talvera
