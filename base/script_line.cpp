#include "base/script_line.h"

#include <algorithm>

namespace talvera {

namespace {

constexpr int kMaxArguments = LineArguments::kMaxArguments;

// Where the spaces before an argument that start at pos end.
std::size_t ArgumentStart(std::string_view line, std::size_t pos) {
    while (pos < line.size() && line[pos] == ' ')
        ++pos;
    return pos;
}

// Where the argument starting at pos ends: a double quote at its start runs to the next
// double quote (included) or to the end of the line; anything else runs to the next space.
// No trail byte of code page 932 is a space (0x20) or a double quote (0x22), so the search
// never splits a double-byte character. A byte loop: a line of a command is short, and it
// costs less than a library search for each end.
std::size_t ArgumentEnd(std::string_view line, std::size_t pos) {
    const char end = line[pos] == '"' ? '"' : ' ';
    for (++pos; pos < line.size(); ++pos) {
        if (line[pos] == end)
            return end == '"' ? pos + 1 : pos;
    }
    return line.size();
}

// Appends the text without its double-quote bytes.
void AppendWithoutQuotes(std::string& result, std::string_view text) {
    for (const char c : text) {
        if (c != '"')
            result += c;
    }
}

}  // namespace

std::string_view TokenView(std::string_view line, int index) {
    if (index < 0 || index >= kMaxArguments) {
        return {};
    }
    std::size_t pos = 0;
    for (int current = 0;; ++current) {
        pos = ArgumentStart(line, pos);
        if (pos == line.size())
            return {};
        const std::size_t end = ArgumentEnd(line, pos);
        if (current == index)
            return line.substr(pos, end - pos);
        pos = end;
    }
}

LineArguments::LineArguments(std::string_view line) : line_(line) {
    // One walk over the line, split as TokenView splits it. Most lines hold no quote, which
    // one search tells.
    quoted_ = line.find('"') != std::string_view::npos;
    for (std::size_t pos = 0; count_ < kMaxArguments; ++count_) {
        pos = ArgumentStart(line, pos);
        if (pos == line.size())
            break;
        const std::size_t end = ArgumentEnd(line, pos);
        views_[count_] = {pos, end - pos};
        pos = end;
    }
    if (!quoted_)
        return;
    // Room for every argument at once: the text of each is a part of this one string.
    unquoted_.reserve(line.size());
    for (int index = 0; index < count_; ++index) {
        const std::size_t start = unquoted_.size();
        AppendWithoutQuotes(unquoted_, View(index));
        texts_[index] = {start, unquoted_.size() - start};
    }
}

std::string_view LineArguments::View(int index) const {
    if (index < 0 || index >= count_)
        return {};
    const Span& span = views_[index];
    return line_.substr(span.start, span.size);
}

std::string_view LineArguments::Text(int index) const {
    if (!quoted_)
        return View(index);
    if (index < 0 || index >= count_)
        return {};
    const Span& span = texts_[index];
    return std::string_view(unquoted_).substr(span.start, span.size);
}

std::string GetToken(std::string_view line, int index) {
    return std::string(TokenView(line, index));
}

std::string StripQuotes(std::string_view text) {
    // Nearly every argument holds no quote, which one search tells.
    if (text.find('"') == std::string_view::npos)
        return std::string(text);
    std::string result;
    result.reserve(text.size());
    AppendWithoutQuotes(result, text);
    return result;
}

std::string_view CommandWord(std::string_view line) {
    // Argument 0 cut to its first bytes: only those bytes are searched for its end, so that a
    // long line of story text (which holds no space) is not read to its end.
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return {};
    const std::string_view head = line.substr(start, kCommandWordLength + 1);
    return head.substr(0, std::min(ArgumentEnd(head, 0), kCommandWordLength));
}

std::string Argument(std::string_view line, int k) {
    return StripQuotes(TokenView(line, k));
}

}  // namespace talvera
