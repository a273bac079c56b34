/*
 * Writes files with known bytes, reads them back through ReadAs and compares status, text, refusal
 * and notes. ReadAs runs the whole chain that a caller would, with one role for all three calls,
 * and turns the messages into UTF-8 so that they can be compared with the literals here. A table
 * covers scripts by their bytes; the other tests cover told encodings, paths without a readable
 * file, settings files and shown paths.
 */
#include "base/input_text.h"

#include <gtest/gtest.h>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::Sj;
using testing::TempFolder;
using testing::U;
using testing::WriteFile;

struct Read {
    InputText input;
    std::string refusal;             // UTF-8
    std::vector<std::string> notes;  // UTF-8
};

// The shown name is "s.txt" whatever the path is, so messages about u.txt or folder.txt below
// still say "s.txt". That also proves that the messages use the name they are given.
Read ReadAs(const fs::path& path, InputRole role, TextEncoding encoding = TextEncoding::Auto) {
    Read read{ReadInputText(path, encoding, role), {}, {}};
    read.refusal = U(RefusalMessage(read.input, role, "s.txt"));
    for (const std::string& note : ReadingNotes(read.input, role, "s.txt"))
        read.notes.push_back(U(note));
    return read;
}

TEST(ReadInputText, ScriptsByTheirBytes) {
    struct Case {
        const char* name;
        std::string bytes;
        InputStatus status;
        std::string text;  // UTF-8 of the code-page-932 text
        std::string refusal;
        std::vector<std::string> notes;
    };
    // Pure ASCII, so its bytes are the same in Shift_JIS and UTF-8, and the text behind it decides
    // which of the two is detected.
    const std::string header = "MORVA!NOVEL_SCR\r\n";
    const Case cases[] = {
        {"Shift_JIS", Sj(header + "本文@\r\n"), InputStatus::Read, header + "本文@\r\n", "", {}},
        {"UTF-8",
         header + "本文@\r\n",
         InputStatus::Read,
         header + "本文@\r\n",
         "",
         {"入力ファイル「s.txt」をUTF-8として読み込み、Shift_JISに変換しました。"}},
        {"UTF-8 with a byte-order mark",
         "\xEF\xBB\xBF" + header + "本文@\r\n",
         InputStatus::Read,
         header + "本文@\r\n",
         "",
         {"入力ファイル「s.txt」をUTF-8(BOM付き)として読み込み、Shift_JISに変換しました。"}},
        {"UTF-16, little-endian, as Notepad saves \"Unicode\"",
         testing::Utf16WithBom(header + "本文@\r\n", true),
         InputStatus::Read,
         header + "本文@\r\n",
         "",
         {"入力ファイル「s.txt」をUTF-16として読み込み、Shift_JISに変換しました。"}},
        {"UTF-16, big-endian",
         testing::Utf16WithBom(header + "本文@\r\n", false),
         InputStatus::Read,
         header + "本文@\r\n",
         "",
         {"入力ファイル「s.txt」をUTF-16として読み込み、Shift_JISに変換しました。"}},
        {"UTF-16 with a character that Shift_JIS cannot hold",
         testing::Utf16WithBom(header + "本文😀\r\n", true),
         InputStatus::Unconvertible,
         "",
         "入力ファイル「s.txt」の2行目3文字目の文字(U+1F600)はShift_JISで表せません。",
         {}},
        {"UTF-16 cut in the middle of a character",
         testing::Utf16WithBom(header, true) + "A",
         InputStatus::Binary,
         "",
         "入力ファイル「s.txt」はスクリプトではありません（バイナリデータを含んでいます）。",
         {}},
        {"classic Mac OS line ends",
         Sj("MORVA!NOVEL_SCR\r本文@\r"),
         InputStatus::Read,
         "MORVA!NOVEL_SCR\n本文@\n",
         "",
         {}},
        {"empty", "", InputStatus::Read, "", "", {"入力ファイル「s.txt」は空です。"}},
        {"without the first line",
         Sj("本文@\r\n"),
         InputStatus::Read,
         "本文@\r\n",
         "",
         {"入力ファイル「s.txt」の1行目が「MORVA!NOVEL_SCR」ではありません。"}},
        {"binary",
         std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
         InputStatus::Binary,
         "",
         "入力ファイル「s.txt」はスクリプトではありません（バイナリデータを含んでいます）。",
         {}},
        {"a character that Shift_JIS cannot hold",
         header + "一行目\r\n二行目の😀\r\n",
         InputStatus::Unconvertible,
         "",
         "入力ファイル「s.txt」の3行目5文字目の文字(U+1F600)はShift_JISで表せません。",
         {}},
    };
    // Every case gets a folder of its own, so no file of an earlier case can be read by mistake.
    for (const Case& c : cases) {
        TempFolder folder;
        WriteFile(folder.Path() / "s.txt", c.bytes);
        const Read read = ReadAs(folder.Path() / "s.txt", InputRole::Script);
        EXPECT_EQ(read.input.status, c.status) << c.name;
        // For refused files the expected text is empty, which shows that no half-converted text
        // gets out.
        EXPECT_EQ(U(read.input.text), c.text) << c.name;
        EXPECT_EQ(read.refusal, c.refusal) << c.name;
        EXPECT_EQ(read.notes, c.notes) << c.name;
    }
}

TEST(ReadInputText, ToldEncodingsAndBrokenUtf8) {
    TempFolder folder;
    WriteFile(folder.Path() / "s.txt", Sj("MORVA!NOVEL_SCR\r\nあ"));
    const Read forced = ReadAs(folder.Path() / "s.txt", InputRole::Script, TextEncoding::Utf8);
    EXPECT_EQ(forced.input.status, InputStatus::Unconvertible);
    EXPECT_EQ(forced.refusal, "入力ファイル「s.txt」の2行目1文字目はUTF-8として正しくありません。");

    WriteFile(folder.Path() / "u.txt", "MORVA!NOVEL_SCR\r\nあ");
    // The reverse case: UTF-8 bytes told to be code page 932 pass through unconverted, and without
    // a conversion there is no note.
    const Read asIs = ReadAs(folder.Path() / "u.txt", InputRole::Script, TextEncoding::Cp932);
    EXPECT_EQ(asIs.input.status, InputStatus::Read);
    EXPECT_EQ(asIs.input.text, "MORVA!NOVEL_SCR\r\nあ");  // the bytes, untouched
    EXPECT_TRUE(asIs.notes.empty());
}

TEST(ReadInputText, PathsThatHoldNoReadableFile) {
    TempFolder folder;
    // The folder is named like a text file, so the answer has to come from the file system and not
    // from the ending.
    fs::create_directory(folder.Path() / "folder.txt");
    const Read missing = ReadAs(folder.Path() / "none.txt", InputRole::Script);
    EXPECT_EQ(missing.input.status, InputStatus::Missing);
    EXPECT_EQ(missing.refusal, "入力ファイル「s.txt」が見つかりません。");
    const Read folderRead = ReadAs(folder.Path() / "folder.txt", InputRole::Settings);
    EXPECT_EQ(folderRead.input.status, InputStatus::NotAFile);
    EXPECT_EQ(folderRead.refusal, "設定ファイル「s.txt」はフォルダです。");
}

TEST(ReadInputText, ASettingsFileIsReadWhateverItHolds) {
    TempFolder folder;
    // The length 22 is needed because the text starts with a NUL, where a string made from the
    // bare literal would end. The same content as a script would be refused as binary.
    const std::string garbage("\0\x01;TL_EDIT_TITLE \"x\"\r\n", 22);
    WriteFile(folder.Path() / "s.txt", garbage);
    const Read read = ReadAs(folder.Path() / "s.txt", InputRole::Settings);
    EXPECT_EQ(read.input.status, InputStatus::Read);
    EXPECT_EQ(read.input.text, garbage);
    EXPECT_TRUE(read.notes.empty());  // no first-line or emptiness notes for settings

    // Settings are still refused when a character cannot be converted. Fifteen characters and the
    // quote stand before the emoji, hence character 17.
    WriteFile(folder.Path() / "u.txt", ";TL_EDIT_TITLE \"🎮\"\r\n");
    const Read unholdable = ReadAs(folder.Path() / "u.txt", InputRole::Settings);
    EXPECT_EQ(unholdable.refusal,
              "設定ファイル「s.txt」の1行目17文字目の文字(U+1F3AE)はShift_JISで表せません。");
}

TEST(ShownPath, ReplacesWhatShiftJisCannotHold) {
    EXPECT_EQ(U(ShownPath(Utf8ToFsPath("作品/台本.txt"))), "作品/台本.txt");
    // The emoji becomes a single "?", although it takes four bytes in UTF-8, and the rest of the
    // path stays readable.
    EXPECT_EQ(U(ShownPath(Utf8ToFsPath("a😀b/c.txt"))), "a?b/c.txt");
}

}  // namespace
}  // namespace talvera
