#include "base/cp932.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "base/ascii_run.h"
#include "base/utf8.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace talvera::cp932 {

namespace {

// Whether the byte at hit starts a character, pos before it being a character boundary. A
// byte that cannot lead ends a character, so from the last such byte before hit (or from pos)
// on, the lead bytes pair up: hit starts a character when an even number of them stands
// before it. Looking back from hit costs only that run, where walking forward from pos would
// cost every character before the match.
bool StartsCharacter(std::string_view text, std::size_t pos, std::size_t hit) {
    std::size_t leads = 0;
    for (std::size_t at = hit; at > pos && IsLeadByte(static_cast<unsigned char>(text[at - 1]));
         --at)
        ++leads;
    return leads % 2 == 0;
}

// The first match at or after pos, which must be a character boundary. Every match is a byte
// match, so the fast byte search proposes and only a proposal on a trail byte is refused.
std::size_t FindFromBoundary(std::string_view text, std::string_view needle, std::size_t pos) {
    for (;;) {
        const std::size_t hit = text.find(needle, pos);
        if (hit == std::string_view::npos || StartsCharacter(text, pos, hit))
            return hit;
        pos = hit + 1;  // a trail byte: the character after it starts a boundary
    }
}

}  // namespace

std::size_t Find(std::string_view text, std::string_view needle, std::size_t from) {
    if (needle.empty()) {
        return std::string_view::npos;
    }
    // Walk from the start so that from is honoured only on character boundaries.
    std::size_t pos = 0;
    while (pos < from && pos < text.size()) {
        pos += CharLength(text, pos);
    }
    return FindFromBoundary(text, needle, pos);
}

std::size_t FindFromCharacter(std::string_view text, std::string_view needle,
                              std::size_t boundary) {
    if (needle.empty() || boundary >= text.size())
        return std::string_view::npos;
    return FindFromBoundary(text, needle, boundary);
}

bool Contains(std::string_view text, std::string_view needle) {
    return Find(text, needle) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    result.reserve(text.size());
    AppendReplacingAll(result, text, from, to);
    return result;
}

// Matches do not overlap: the search goes on right after the text a match replaced.
void AppendReplacingAll(std::string& result, std::string_view text, std::string_view from,
                        std::string_view to) {
    if (from.empty()) {
        result.append(text);
        return;
    }
    std::size_t pos = 0;
    for (;;) {
        const std::size_t hit = FindFromBoundary(text, from, pos);
        if (hit == std::string_view::npos) {
            break;
        }
        result.append(text.substr(pos, hit - pos)).append(to);
        pos = hit + from.size();
    }
    result.append(text.substr(std::min(pos, text.size())));
}

std::string RemoveAll(std::string_view text, std::string_view what) {
    return ReplaceAll(text, what, {});
}

std::string FirstChar(std::string_view text) {
    if (text.size() <= 1) {
        return std::string(text);
    }
    return std::string(text.substr(0, CharLength(text, 0)));
}

std::string LastChar(std::string_view text) {
    return std::string(text.substr(LastCharStart(text)));
}

std::size_t LastCharStart(std::string_view text) {
    if (text.size() <= 1) {
        return 0;
    }
    // A byte that cannot lead ends a character (it stands alone or trails a pair), so the
    // lead bytes right after it pair up from there on: the last byte trails a pair when an
    // odd number of lead bytes stands before it.
    std::size_t leads = 0;
    for (std::size_t pos = text.size() - 1;
         pos > 0 && IsLeadByte(static_cast<unsigned char>(text[pos - 1])); --pos) {
        ++leads;
    }
    return text.size() - (leads % 2 == 1 ? 2 : 1);
}

std::int32_t DecimalValue(std::string_view text) {
    std::size_t pos = 0;
    auto is_space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    };
    while (pos < text.size() && is_space(text[pos])) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    long long value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        value = value * 10 + (text[pos] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) {
            value = static_cast<long long>(INT_MAX) + 1;
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > INT_MAX) {
        value = INT_MAX;
    }
    return static_cast<std::int32_t>(value);
}

namespace {

std::string DescribeBytes(std::string_view bytes) {
    std::string described;
    char buffer[8];
    for (unsigned char c : bytes) {
        std::snprintf(buffer, sizeof buffer, "%s%02X", described.empty() ? "" : " ", c);
        described += buffer;
    }
    return described;
}

#ifdef _WIN32

std::wstring Widen(std::string_view text, UINT codePage) {
    if (text.empty())
        return {};
    const int size = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(),
                                         static_cast<int>(text.size()), nullptr, 0);
    if (size <= 0)
        throw ConversionError("invalid text: " + DescribeBytes(text.substr(0, 16)));
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                        wide.data(), size);
    return wide;
}

std::string Narrow(const std::wstring& wide, UINT codePage) {
    if (wide.empty())
        return {};
    // Without WC_NO_BEST_FIT_CHARS Windows would quietly write a look-alike ("a" for "ä")
    // instead of reporting a character that code page 932 cannot hold.
    const DWORD flags = codePage == 932 ? WC_NO_BEST_FIT_CHARS : WC_ERR_INVALID_CHARS;
    BOOL lost = FALSE;
    BOOL* const lostOut = codePage == 932 ? &lost : nullptr;
    const int size = WideCharToMultiByte(
        codePage, flags, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, lostOut);
    if (size <= 0 || lost)
        throw ConversionError("a character that code page 932 cannot hold");
    std::string narrow(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(codePage, flags, wide.data(), static_cast<int>(wide.size()), narrow.data(),
                        size, nullptr, nullptr);
    return narrow;
}

// Characters that text from other systems holds where code page 932 has a look-alike of its
// own (the JIS forms of the wave dash, the minus sign, the em dash...). The C library's code
// page 932 takes them on Linux; Windows' table does not, so they are swapped first.
constexpr std::pair<wchar_t, wchar_t> kJisVariants[] = {
    {L'\u301C', L'\uFF5E'}, {L'\u2016', L'\u2225'}, {L'\u2212', L'\uFF0D'}, {L'\u2014', L'\u2015'},
    {L'\u00A2', L'\uFFE0'}, {L'\u00A3', L'\uFFE1'}, {L'\u00AC', L'\uFFE2'},
};

std::wstring WithCp932Forms(std::wstring wide) {
    for (wchar_t& c : wide) {
        for (const auto& [variant, cp932Form] : kJisVariants) {
            if (c == variant)
                c = cp932Form;
        }
    }
    return wide;
}

std::string Convert(std::string_view text, bool toCp932, bool lossy) {
    if (!lossy) {
        return toCp932 ? Narrow(WithCp932Forms(Widen(text, CP_UTF8)), 932)
                       : Narrow(Widen(text, 932), CP_UTF8);
    }
    try {
        return Narrow(Widen(text, 932), CP_UTF8);
    } catch (const ConversionError&) {
        // Character by character below, so that only what is broken is replaced.
    }
    std::string result;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = CharLength(text, pos);
        try {
            result += Narrow(Widen(text.substr(pos, length), 932), CP_UTF8);
            pos += length;
        } catch (const ConversionError&) {
            // One byte at a time past what is broken: the byte after a bad lead byte may
            // start a character of its own, as it does for iconv.
            result += "\xEF\xBF\xBD";
            ++pos;
        }
    }
    return result;
}

#else

class Iconv {
  public:
    Iconv(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        if (handle_ == reinterpret_cast<iconv_t>(-1)) {
            throw ConversionError(std::string("iconv cannot convert ") + from + " to " + to);
        }
    }
    ~Iconv() { iconv_close(handle_); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    // Converts the text; on an unconvertible sequence either throws or, when lossy, writes
    // U+FFFD and skips one byte.
    std::string Run(std::string_view text, bool lossy) {
        std::string result;
        char buffer[4096];
        char* in = const_cast<char*>(text.data());
        std::size_t inLeft = text.size();
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        while (inLeft > 0) {
            char* out = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t rc = iconv(handle_, &in, &inLeft, &out, &outLeft);
            result.append(buffer, static_cast<std::size_t>(out - buffer));
            if (rc != static_cast<std::size_t>(-1))
                continue;
            if (errno == E2BIG)
                continue;
            if (!lossy) {
                throw ConversionError("cannot convert the bytes " +
                                      DescribeBytes(std::string_view(in, inLeft).substr(0, 4)));
            }
            result += "\xEF\xBF\xBD";
            ++in;
            --inLeft;
        }
        return result;
    }

  private:
    iconv_t handle_;
};

std::string Convert(std::string_view text, bool toCp932, bool lossy) {
    // iconv descriptors carry state, so each thread gets its own pair.
    thread_local Iconv toCp932Converter("CP932", "UTF-8");
    thread_local Iconv toUtf8Converter("UTF-8", "CP932");
    return (toCp932 ? toCp932Converter : toUtf8Converter).Run(text, lossy);
}

#endif

}  // namespace

std::string FromUtf8(std::string_view utf8) {
    try {
        return Convert(utf8, true, false);
    } catch (const ConversionError& error) {
        throw ConversionError("code page 932 cannot hold this text (" + std::string(error.what()) +
                              "): " + std::string(utf8));
    }
}

std::string ToUtf8(std::string_view text) {
    return Convert(text, false, false);
}

namespace {

// The UTF-8 of every character of code page 932, asked of the converter once: a long text
// (the error log of a large script) goes through the table several times quicker than
// through the converter, which takes each character through steps of its own. The converter
// keeps no state between characters, so the table gives what it gives, U+FFFD included.
class Utf8Table {
  public:
    static const Utf8Table& Get() {
        static const Utf8Table table;
        return table;
    }

    bool Usable() const { return usable_; }

    // The text in UTF-8; a byte that starts no character becomes U+FFFD. Written through a
    // pointer into room for the longest outcome (a byte of three in UTF-8 each), so that a
    // character costs a table look and a copy of four bytes, not a string's append.
    std::string_view ConvertInto(std::string_view text, std::string& storage) const {
        constexpr std::size_t kLongestPerByte = 3;
        const std::size_t room = text.size() * kLongestPerByte + sizeof(Entry::bytes);
        if (storage.size() < room)
            storage.resize(room);
        char* const begin = storage.data();
        char* out = begin;
        const auto byte = [&](std::size_t pos) { return static_cast<unsigned char>(text[pos]); };
        const auto put = [&out](const Entry& entry) {
            std::memcpy(out, entry.bytes, sizeof entry.bytes);
            out += entry.length;
        };
        for (std::size_t pos = 0; pos < text.size();) {
            if (byte(pos) < 0x80 && asciiAsIs_) {
                const std::size_t end = AsciiRunEnd(text, pos);
                std::memcpy(out, text.data() + pos, end - pos);
                out += end - pos;
                pos = end;
                continue;
            }
            if (CharLength(text, pos) == 2) {
                const Entry& pair = pairs_[byte(pos) << 8 | byte(pos + 1)];
                if (pair.length > 0) {
                    put(pair);
                    pos += 2;
                    continue;
                }
            }
            const Entry& single = singles_[byte(pos)];
            put(single.length > 0 ? single : replacement_);
            ++pos;
        }
        return {begin, static_cast<std::size_t>(out - begin)};
    }

  private:
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

    struct Entry {
        std::uint8_t length = 0;  // 0: the bytes are no character
        char bytes[4] = {};
    };

    // A line feed is a character of its own, and no byte after a lead byte pairs with it.
    Utf8Table() {
        Candidates singles;
        for (int b = 0; b < 256; ++b) {
            if (!IsLeadByte(static_cast<unsigned char>(b)) && b != '\n')
                singles.push_back({{static_cast<char>(b)}, &singles_[static_cast<std::size_t>(b)]});
        }
        usable_ = Fill(singles);
        singles_['\n'] = EntryOf(Convert("\n", false, true));
        for (int lead = 0x81; usable_ && lead <= 0xFC; ++lead) {
            if (!IsLeadByte(static_cast<unsigned char>(lead)))
                continue;
            Candidates pairs;
            for (int trail = 0; trail < 256; ++trail) {
                if (trail != '\n')
                    pairs.push_back({{static_cast<char>(lead), static_cast<char>(trail)},
                                     &pairs_[static_cast<std::size_t>(lead << 8 | trail)]});
            }
            usable_ = Fill(pairs);
        }
        asciiAsIs_ = true;
        for (int b = 0; b < 0x80; ++b) {
            const Entry& single = singles_[static_cast<std::size_t>(b)];
            asciiAsIs_ =
                asciiAsIs_ && single.length == 1 && single.bytes[0] == static_cast<char>(b);
        }
    }

    // Bytes that may be a character, and the entry they fill.
    using Candidates = std::vector<std::pair<std::string, Entry*>>;

    // The candidates go through the converter in one text, each followed by a line feed, and
    // each entry takes its piece between the line feeds. False when the converter fails or
    // the pieces do not line up with the candidates.
    static bool Fill(const Candidates& candidates) {
        std::string text;
        for (const auto& [bytes, entry] : candidates)
            text.append(bytes).append("\n");
        std::string utf8;
        try {
            utf8 = Convert(text, false, true);
        } catch (const ConversionError&) {
            return false;
        }
        std::vector<std::string_view> pieces;
        for (std::size_t start = 0, end; (end = utf8.find('\n', start)) != std::string::npos;
             start = end + 1)
            pieces.push_back(std::string_view(utf8).substr(start, end - start));
        if (pieces.size() != candidates.size())
            return false;
        for (std::size_t i = 0; i < pieces.size(); ++i)
            *candidates[i].second = EntryOf(pieces[i]);
        return true;
    }

    static Entry EntryOfReplacement() {
        Entry entry;
        entry.length = static_cast<std::uint8_t>(kReplacement.size());
        std::copy(kReplacement.begin(), kReplacement.end(), entry.bytes);
        return entry;
    }

    // The entry of a piece that is one character other than U+FFFD; an empty entry otherwise.
    static Entry EntryOf(std::string_view piece) {
        Entry entry;
        if (piece.empty() || piece.size() > sizeof entry.bytes || piece == kReplacement ||
            utf8::CharacterLength(piece, 0) != piece.size())
            return entry;
        entry.length = static_cast<std::uint8_t>(piece.size());
        std::copy(piece.begin(), piece.end(), entry.bytes);
        return entry;
    }

    bool usable_ = false;
    bool asciiAsIs_ = false;
    Entry replacement_ = EntryOfReplacement();
    std::array<Entry, 256> singles_{};
    std::vector<Entry> pairs_ = std::vector<Entry>(0x10000);
};

// From this length on a text goes through the table, which is filled at its first use.
constexpr std::size_t kTableFromBytes = 16 * 1024;

}  // namespace

std::string ToUtf8Lossy(std::string_view text) {
    std::string storage;
    return std::string(ToUtf8Lossy(text, storage));
}

std::string_view ToUtf8Lossy(std::string_view text, std::string& storage) {
    if (text.size() >= kTableFromBytes && Utf8Table::Get().Usable())
        return Utf8Table::Get().ConvertInto(text, storage);
    storage = Convert(text, false, true);
    return storage;
}

std::string Literal(const char* utf8) {
    try {
        return FromUtf8(utf8);
    } catch (const ConversionError& error) {
        std::fprintf(stderr, "talvera: broken text literal: %s\n", error.what());
        std::abort();
    }
}

}  // namespace talvera::cp932
