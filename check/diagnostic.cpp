/*
 * Keeps the one table that gives each rule its code and severity, and turns findings into text. A
 * Diagnostic stores only its Rule; its severity and code are looked up here through InfoOf, which
 * uses the enumeration value as the index into the table. That works only while rows and
 * enumerators stand in the same order, which is checked at compile time. The text form is built by
 * appending to a string of the caller, and the variant that returns a string is a wrapper around
 * it.
 */
#include "check/diagnostic.h"

#include <array>
#include <charconv>
#include <iterator>

namespace talvera {

namespace {

using enum Severity;

// A new rule needs an enumerator, a row at the same position and a larger array size. With a row
// too few, the last element would be filled with zeros and hold Rule::UnreadableFile, which the
// check below rejects; a row too many does not compile.
constexpr std::array<RuleInfo, 54> kRules = {{
    {Rule::UnreadableFile, "unreadable-file", Error},
    {Rule::BinaryFile, "binary-file", Error},
    {Rule::NotShiftJis, "not-shift-jis", Note},
    {Rule::UnconvertibleCharacter, "unconvertible-character", Error},
    {Rule::MissingHeader, "missing-header", Warning},
    {Rule::LineNotShiftJis, "line-not-shift-jis", Warning},
    {Rule::MissingFile, "missing-file", Error},
    {Rule::FileNameCase, "file-name-case", Note},
    {Rule::AmbiguousFileName, "ambiguous-file-name", Error},
    {Rule::NotAnImage, "not-an-image", Error},
    {Rule::BackgroundSize, "background-size", Warning},
    {Rule::BmpRewritten, "bmp-rewritten", Note},
    {Rule::UnplayableSound, "unplayable-sound", Warning},
    {Rule::MidiMusic, "midi-music", Warning},
    {Rule::CdAudio, "cd-audio", Warning},
    {Rule::MissingScreenFile, "missing-screen-file", Warning},
    {Rule::UnknownLinkTarget, "unknown-link-target", Error},
    {Rule::DuplicateItem, "duplicate-item", Error},
    {Rule::UnusableItemName, "unusable-item-name", Error},
    {Rule::UnreachableItem, "unreachable-item", Warning},
    {Rule::TextBeforeFirstItem, "text-before-first-item", Warning},
    {Rule::DeadLink, "dead-link", Error},
    {Rule::OpenSection, "open-section", Warning},
    {Rule::SectionWithoutLinks, "section-without-links", Warning},
    {Rule::UnwrittenLinks, "unwritten-links", Error},
    {Rule::LinkOutsideSection, "link-outside-section", Error},
    {Rule::UnknownLinkType, "unknown-link-type", Error},
    {Rule::IgnoredLink, "ignored-link", Warning},
    {Rule::SplitMenu, "split-menu", Error},
    {Rule::EmptyMenu, "empty-menu", Error},
    {Rule::MissingStartItem, "missing-start-item", Error},
    {Rule::StartItemFallback, "start-item-fallback", Warning},
    {Rule::UnsetCounter, "unset-counter", Warning},
    {Rule::BadCondition, "bad-condition", Error},
    {Rule::UnusableCounterName, "unusable-counter-name", Error},
    {Rule::CharacterNotShown, "character-not-shown", Error},
    {Rule::TooManyCharacters, "too-many-characters", Error},
    {Rule::LayerZero, "layer-zero", Error},
    {Rule::LayerShared, "layer-shared", Warning},
    {Rule::BracketRepair, "bracket-repair", Note},
    {Rule::UndefinedTag, "undefined-tag", Error},
    {Rule::TagSyntax, "tag-syntax", Error},
    {Rule::UnknownCommand, "unknown-command", Error},
    {Rule::DotText, "dot-text", Warning},
    {Rule::EmptyArgument, "empty-argument", Error},
    {Rule::MissingFadeTime, "missing-fade-time", Warning},
    {Rule::NotANumber, "not-a-number", Error},
    {Rule::OutOfRange, "out-of-range", Warning},
    {Rule::ExtraArgument, "extra-argument", Warning},
    {Rule::UnknownEffect, "unknown-effect", Warning},
    {Rule::UnknownPosition, "unknown-position", Warning},
    {Rule::FontType, "font-type", Warning},
    {Rule::UnknownKey, "unknown-key", Warning},
    {Rule::UnknownEntry, "unknown-entry", Warning},
}};

constexpr bool RowsFollowTheEnum() {
    for (std::size_t i = 0; i < kRules.size(); ++i) {
        if (static_cast<std::size_t>(kRules[i].rule) != i)
            return false;
    }
    // UnknownEntry is the last enumerator, with value 53, and 53 + 1 is the size 54. A rule added
    // after it must be named here instead, or a forgotten row would go unnoticed and InfoOf would
    // read past the table.
    return static_cast<std::size_t>(Rule::UnknownEntry) + 1 == kRules.size();
}
static_assert(RowsFollowTheEnum(), "rule rows must stand in the order of Rule, one for each");

}  // namespace

std::span<const RuleInfo> Rules() {
    return kRules;
}

// The index is not checked, so the argument must be a real enumerator. The reference is to static
// data and stays valid for the whole run.
const RuleInfo& InfoOf(Rule rule) {
    return kRules[static_cast<std::size_t>(rule)];
}

std::string_view SeverityWord(Severity severity) {
    switch (severity) {
        case Error:
            return "error";
        case Warning:
            return "warning";
        case Note:
            return "note";
    }
    // Reached only by a value outside the enumeration, as every case above returns.
    return "error";
}

std::string FormatDiagnostic(const Diagnostic& diagnostic) {
    std::string text;
    AppendFormattedDiagnostic(text, diagnostic);
    return text;
}

// Adds to what the text already holds and writes no line end, so a caller that builds a log adds
// its own.
void AppendFormattedDiagnostic(std::string& text, const Diagnostic& diagnostic) {
    const auto appendNumber = [&text](std::size_t number) {
        // The largest 64-bit number has 20 digits, so 24 characters suffice and the conversion
        // cannot fail; its error code is therefore not looked at.
        char digits[24];
        const std::to_chars_result end =
            std::to_chars(std::begin(digits), std::end(digits), number);
        text.append(":").append(digits, end.ptr);
    };
    text.append(diagnostic.file);
    if (diagnostic.line > 0) {
        appendNumber(diagnostic.line);
        if (diagnostic.column > 0)
            appendNumber(diagnostic.column);
    }
    text.append(": ").append(SeverityWord(diagnostic.GetSeverity()));
    text.append(": ").append(diagnostic.message).append(" [");
    text.append(diagnostic.Code()).append("]");
}

}  // namespace talvera
