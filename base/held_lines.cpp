#include "base/held_lines.h"

#include <utility>

namespace talvera {

HeldLines::HeldLines(std::vector<std::string> lines) {
    views_.reserve(lines.size());
    for (std::string& line : lines)
        Append(std::move(line));
}

HeldLines::HeldLines(std::initializer_list<std::string> lines)
    : HeldLines(std::vector<std::string>(lines)) {}

HeldLines HeldLines::OfText(std::string text) {
    HeldLines lines;
    lines.block_ = std::make_unique<const std::string>(std::move(text));
    const std::string_view whole = *lines.block_;
    for (std::size_t start = 0; start < whole.size();) {
        std::size_t end = whole.find('\n', start);
        if (end == std::string_view::npos)
            end = whole.size();
        std::string_view line = whole.substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.views_.push_back(line);
        start = end + 1;
    }
    return lines;
}

HeldLines HeldLines::OfBlock(std::string block, std::span<const std::size_t> lengths) {
    HeldLines lines;
    lines.block_ = std::make_unique<const std::string>(std::move(block));
    lines.views_.reserve(lengths.size());
    std::size_t start = 0;
    for (const std::size_t length : lengths) {
        lines.views_.push_back(std::string_view(*lines.block_).substr(start, length));
        start += length;
    }
    return lines;
}

void HeldLines::Replace(std::size_t index, std::string text) {
    views_[index] = own_.emplace_back(std::move(text));
}

void HeldLines::Append(std::string line) {
    views_.push_back(own_.emplace_back(std::move(line)));
}

}  // namespace talvera
