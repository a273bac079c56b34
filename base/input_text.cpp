#include "base/input_text.h"

#include <fmt/format.h>

#include <cstdio>
#include <exception>

#include "base/cp932.h"
#include "base/utf8.h"

namespace talvera {

namespace {

// Finds the cause after a read has failed. A dangling symbolic link counts as existing, so it ends
// as Unreadable rather than Missing.
InputStatus StatusOfPath(const fs::path& path) {
    if (!PathExists(path))
        return InputStatus::Missing;
    // With an error code is_directory returns false instead of throwing, and the answer falls
    // through to Unreadable.
    std::error_code error;
    if (fs::is_directory(path, error))
        return InputStatus::NotAFile;
    return InputStatus::Unreadable;
}

// "入力ファイル「path」" or "設定ファイル「path」".
std::string Named(InputRole role, std::string_view shownPath) {
    return (role == InputRole::Script ? SJIS("入力ファイル") : SJIS("設定ファイル")) + SJIS("「") +
           std::string(shownPath) + SJIS("」");
}

// Without a code point the bytes themselves were no valid UTF-8; with one, the character is named,
// as in (U+1F600).
std::string UnconvertibleReason(const Utf8Problem& problem) {
    const std::string place = SJIS("の") + std::to_string(problem.position.line) + SJIS("行目") +
                              std::to_string(problem.position.column) + SJIS("文字目");
    if (!problem.codePoint)
        return place + SJIS("はUTF-8として正しくありません。");
    return place + SJIS("の文字") +
           fmt::format("(U+{:04X})", static_cast<unsigned>(*problem.codePoint)) +
           SJIS("はShift_JISで表せません。");
}

// Each text starts with a particle, because it continues the sentence that Named begins.
std::string Reason(const InputText& input) {
    switch (input.status) {
        case InputStatus::Read:
            return {};
        case InputStatus::Missing:
            return SJIS("が見つかりません。");
        case InputStatus::NotAFile:
            return SJIS("はフォルダです。");
        case InputStatus::Unreadable:
            return SJIS("を読み込めません。");
        case InputStatus::Binary:
            return SJIS("はスクリプトではありません（バイナリデータを含んでいます）。");
        case InputStatus::Unconvertible:
            return input.problem ? UnconvertibleReason(*input.problem) : std::string();
    }
    return {};
}

}  // namespace

InputText ReadInputText(const fs::path& path, TextEncoding encoding, InputRole role,
                        std::string buffer) {
    InputText input;
    std::string bytes = std::move(buffer);
    if (!ReadWholeFile(path, bytes)) {
        input.status = StatusOfPath(path);
        return input;
    }
    DecodedText decoded = DecodeText(std::move(bytes), encoding);
    input.kind = decoded.kind;
    input.problem = decoded.problem;
    if (decoded.problem) {
        input.status = InputStatus::Unconvertible;
    } else if (decoded.kind == TextKind::Binary && role == InputRole::Script) {
        input.status = InputStatus::Binary;
    } else {
        input.status = InputStatus::Read;
        input.text = std::move(decoded.text);
    }
    return input;
}

std::string RefusalMessage(const InputText& input, InputRole role, std::string_view shownPath) {
    if (input.Read())
        return {};
    return Named(role, shownPath) + Reason(input);
}

std::vector<std::string> ReadingNotes(const InputText& input, InputRole role,
                                      std::string_view shownPath) {
    std::vector<std::string> notes;
    if (!input.Read())
        return notes;
    if (IsUtf8Kind(input.kind) || input.kind == TextKind::Utf16) {
        notes.push_back(Named(role, shownPath) +
                        (input.kind == TextKind::Utf16         ? SJIS("をUTF-16として")
                         : input.kind == TextKind::Utf8WithBom ? SJIS("をUTF-8(BOM付き)として")
                                                               : SJIS("をUTF-8として")) +
                        SJIS("読み込み、Shift_JISに変換しました。"));
    }
    if (role != InputRole::Script)
        return notes;
    // Empty text also lacks the header, so it is tested first and gives one note instead of two.
    if (input.text.empty()) {
        notes.push_back(Named(role, shownPath) + SJIS("は空です。"));
    } else if (!StartsWithScriptHeader(input.text)) {
        notes.push_back(Named(role, shownPath) +
                        SJIS("の1行目が「MORVA!NOVEL_SCR」ではありません。"));
    }
    return notes;
}

// Tries the exact conversion and falls back to the lossy one when it throws. The result is for
// display: with a "?" in it, it no longer names the file.
std::string ShownPath(const fs::path& path) {
    try {
        return FromFsPath(path);
    } catch (const cp932::ConversionError&) {
    }
    const std::u8string u8 = path.u8string();
    return utf8::ToCp932Lossy(std::string(u8.begin(), u8.end()));
}

}  // namespace talvera
