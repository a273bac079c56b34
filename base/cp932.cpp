#include "base/cp932.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace talvera::cp932 {

namespace {

// The first match at or after pos, which must be a character boundary. Every match is a byte
// match, so the fast byte search proposes and the character walk only checks that a
// proposal starts on a character, not on a trail byte.
std::size_t FindFromBoundary(std::string_view text, std::string_view needle, std::size_t pos) {
    for (;;) {
        const std::size_t hit = text.find(needle, pos);
        if (hit == std::string_view::npos) {
            return hit;
        }
        while (pos < hit) {
            pos += CharLength(text, pos);
        }
        if (pos == hit) {
            return hit;
        }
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
    if (text.size() <= 1) {
        return std::string(text);
    }
    // A byte that cannot lead ends a character (it stands alone or trails a pair), so the
    // lead bytes right after it pair up from there on: the last byte trails a pair when an
    // odd number of lead bytes stands before it.
    std::size_t leads = 0;
    for (std::size_t pos = text.size() - 1;
         pos > 0 && IsLeadByte(static_cast<unsigned char>(text[pos - 1])); --pos) {
        ++leads;
    }
    return std::string(text.substr(text.size() - (leads % 2 == 1 ? 2 : 1)));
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

std::string ToUtf8Lossy(std::string_view text) {
    return Convert(text, false, true);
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
