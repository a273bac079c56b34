#include "check/script_text.h"

#include <fmt/format.h>

#include "base/cp932.h"
#include "base/script_line.h"
#include "base/text_encoding.h"
#include "base/text_file.h"

namespace talvera {

namespace {

constexpr std::string_view kScriptHeader = "MORVA!NOVEL_SCR";

void ReportUtf8Problem(const Utf8Problem& problem, Findings& findings) {
    const std::string what =
        problem.codePoint ? fmt::format("U+{:04X} ", static_cast<std::uint32_t>(*problem.codePoint))
                          : std::string();
    // Without a code point the message speaks of unreadable bytes; with one, such as 0xE9, it
    // shows "U+00E9".
    findings.Add(Rule::UnconvertibleCharacter, problem.position.line,
                 problem.codePoint
                     ? SJIS("Shift_JIS にない文字 ") + what +
                           SJIS("があります。Shift_JIS にある文字に置き換えてください")
                     : SJIS("UTF-8 として読めないバイトがあります"),
                 problem.position.column);
}

// That the script is stored otherwise than in Shift_JIS, which the conversion reads as the
// Shift_JIS text it stands for.
void ReportStorage(TextKind kind, Findings& findings) {
    if (!IsUtf8Kind(kind) && kind != TextKind::Utf16)
        return;
    findings.Add(Rule::NotShiftJis, 1,
                 (kind == TextKind::Utf16         ? SJIS("UTF-16")
                  : kind == TextKind::Utf8WithBom ? SJIS("UTF-8（BOM 付き）")
                                                  : SJIS("UTF-8")) +
                     SJIS(" で保存されています。変換はコードページ 932 に直して読み込みます"
                          "（Shift_JIS で保存すれば、ほかのツールでもそのまま読めます）"));
}

// The bytes of a UTF-8 character of three bytes, as Japanese text takes in UTF-8: the lines
// worth a closer look.
bool HoldsUtf8Triple(std::string_view line) {
    // Where char is signed, 0xE3 would be negative and fail the range test, hence the cast.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(line[i]); };
    // Adding to i rather than subtracting from the unsigned size keeps lines under two bytes from
    // wrapping around.
    for (std::size_t i = 0; i + 2 < line.size(); ++i) {
        // "あ" is E3 81 82: a lead byte from E0 to EF, then two bytes whose top bits are 10.
        if (byte(i) >= 0xE0 && byte(i) <= 0xEF && (byte(i + 1) & 0xC0) == 0x80 &&
            (byte(i + 2) & 0xC0) == 0x80)
            return true;
    }
    return false;
}

// Lines of a Shift_JIS script that are UTF-8, as a line pasted from another editor is: the
// engine would show them garbled.
void FindUtf8Lines(const ScriptText& script, Findings& findings) {
    for (std::size_t index = 0; index < script.Size(); ++index) {
        const std::string_view line = script.lines[index];
        // The quick tests first: a command is ASCII, and a Shift_JIS line is no UTF-8 from
        // its first pair of bytes on.
        if (!IsAscii(line) && IsValidUtf8(line) && HoldsUtf8Triple(line) &&
            ClassifyText(line) == TextKind::Utf8) {
            findings.Add(Rule::LineNotShiftJis, index + 1,
                         SJIS("この行は UTF-8 で書かれています（ほかの行は Shift_JIS です）。"
                              "このままでは文字化けします。Shift_JIS で書き直してください"));
        }
    }
}

}  // namespace

std::optional<ScriptText> ReadScriptText(const fs::path& path, TextEncoding encoding,
                                         Findings& findings) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
        findings.Add(Rule::UnreadableFile, 0, SJIS("スクリプトを読み込めません"));
        return std::nullopt;
    }
    DecodedText decoded = DecodeText(std::move(bytes), encoding);
    if (decoded.kind == TextKind::Binary) {
        findings.Add(Rule::BinaryFile, 0,
                     SJIS("テキストファイルではありません（文字以外のバイトを含みます）"));
        return std::nullopt;
    }
    if (decoded.problem) {
        // ScriptTextOf is not reached on this path, so the storage is reported here.
        ReportStorage(decoded.kind, findings);
        ReportUtf8Problem(*decoded.problem, findings);
        return std::nullopt;
    }
    return ScriptTextOf({HeldLines::OfText(std::move(decoded.text)), decoded.kind}, findings);
}

ScriptText ScriptTextOf(HeldScript held, Findings& findings) {
    ReportStorage(held.kind, findings);
    ScriptText script{std::move(held.lines)};
    // The test for no lines must come first, as lines[0] needs one. A missing header is only a
    // finding: the script is still returned.
    if (script.lines.empty() || CommandWord(script.lines[0]) != kScriptHeader) {
        findings.Add(Rule::MissingHeader, 1,
                     SJIS("1 行目が「MORVA!NOVEL_SCR」ではありません。スクリプトのファイルか"
                          "確かめてください"));
    }
    // Text of the other kinds was converted as a whole, so only text taken as Shift_JIS can still
    // hold UTF-8 lines.
    if (held.kind == TextKind::Cp932)
        FindUtf8Lines(script, findings);
    return script;
}

}  // namespace talvera
