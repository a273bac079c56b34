#include "base/script_line.h"

#include <algorithm>

namespace talvera {

namespace {

constexpr int kMaxArguments = LineArguments::kMaxArguments;

// Where the argument starting at pos ends: a double quote at its start runs to the next
// double quote (included) or to the end of the line; anything else runs to the next space.
// No trail byte of code page 932 is a space (0x20) or a double quote (0x22), so the search
// never splits a double-byte character.
std::size_t ArgumentEnd(std::string_view line, std::size_t pos) {
    if (line[pos] == '"') {
        const std::size_t close = line.find('"', pos + 1);
        return close == std::string_view::npos ? line.size() : close + 1;
    }
    return std::min(line.find(' ', pos + 1), line.size());
}

}  // namespace

std::string_view TokenView(std::string_view line, int index) {
    if (index < 0 || index >= kMaxArguments) {
        return {};
    }
    std::size_t pos = 0;
    for (int current = 0;; ++current) {
        pos = line.find_first_not_of(' ', pos);
        if (pos == std::string_view::npos)
            return {};
        const std::size_t end = ArgumentEnd(line, pos);
        if (current == index)
            return line.substr(pos, end - pos);
        pos = end;
    }
}

LineArguments::LineArguments(std::string_view line) : line_(line) {
    // One walk over the bytes, as TokenView splits: a line of a command is short, and a byte
    // loop costs less than a library search for each end. Most lines hold no quote, which
    // one search tells.
    quoted_ = line.find('"') != std::string_view::npos;
    const std::size_t size = line.size();
    std::size_t pos = 0;
    for (; count_ < kMaxArguments; ++count_) {
        while (pos < size && line[pos] == ' ')
            ++pos;
        if (pos == size)
            break;
        const std::size_t start = pos++;
        if (line[start] == '"') {
            while (pos < size && line[pos] != '"')
                ++pos;
            pos += pos < size ? 1 : 0;  // the closing quote belongs to the argument
        } else {
            while (pos < size && line[pos] != ' ')
                ++pos;
        }
        views_[count_] = {start, pos - start};
    }
    if (!quoted_)
        return;
    // Room for every argument at once: the text of each is a part of this one string.
    unquoted_.reserve(size);
    for (int index = 0; index < count_; ++index) {
        const std::size_t start = unquoted_.size();
        for (const char c : line.substr(views_[index].start, views_[index].size)) {
            if (c != '"')
                unquoted_ += c;
        }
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
    for (const char c : text) {
        if (c != '"')
            result += c;
    }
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
