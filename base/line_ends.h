// The lines of a text in memory, found sixteen bytes at a time: a script of a million lines
// is split once for every run, and a search for each line end of its own costs more than
// the line.
#pragma once

#include <bit>
#include <cstddef>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace talvera {

// Calls visit(start, size) for each line of the text in order, as a script is read: a line
// ends at LF and loses one CR before it; the last line needs no LF.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
    const char* const data = text.data();
    const std::size_t size = text.size();
    std::size_t lineStart = 0;
    const auto endLine = [&](std::size_t lineFeed) {
        const std::size_t end =
            lineFeed > lineStart && data[lineFeed - 1] == '\r' ? lineFeed - 1 : lineFeed;
        visit(lineStart, end - lineStart);
        lineStart = lineFeed + 1;
    };
    std::size_t pos = 0;
#if defined(__SSE2__)
    const __m128i lineFeeds = _mm_set1_epi8('\n');
    for (; pos + 16 <= size; pos += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos));
        auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, lineFeeds)));
        for (; found != 0; found &= found - 1)
            endLine(pos + static_cast<std::size_t>(std::countr_zero(found)));
    }
#endif
    for (; pos < size; ++pos) {
        if (data[pos] == '\n')
            endLine(pos);
    }
    if (lineStart < size) {
        const std::size_t end = data[size - 1] == '\r' ? size - 1 : size;
        visit(lineStart, end - lineStart);
    }
}

}  // namespace talvera
