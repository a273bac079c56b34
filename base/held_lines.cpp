/*
 * Holds lines as views into a shared block or into strings of their own. Edits change views_ alone
 * and leave replaced text in storage, so views taken earlier stay valid while the object lives.
 */
#include "base/held_lines.h"

#include <algorithm>
#include <utility>

#include "base/text_file.h"

namespace talvera {

HeldLines::HeldLines(std::vector<std::string> lines) {
    views_.reserve(lines.size());
    for (std::string& line : lines)
        Append(std::move(line));
}

HeldLines::HeldLines(std::initializer_list<std::string> lines)
    : HeldLines(std::vector<std::string>(lines)) {}

HeldLines HeldLines::OfText(std::string text) {
    return OfShared(std::make_shared<const std::string>(std::move(text)));
}

HeldLines HeldLines::OfShared(std::shared_ptr<const std::string> text) {
    HeldLines lines;
    // The block must be in place before LineViews runs, since the views point into it.
    lines.block_ = std::move(text);
    lines.views_ = LineViews(*lines.block_);
    return lines;
}

void HeldLines::Replace(std::size_t index, std::string text) {
    views_[index] = Keep(std::move(text));
}

void HeldLines::Append(std::string line) {
    views_.push_back(Keep(std::move(line)));
}

// The end is exclusive: (1, 4) turns a, b, c, d into a, d, c, b.
void HeldLines::ReverseLines(std::size_t first, std::size_t last) {
    std::reverse(views_.begin() + static_cast<std::ptrdiff_t>(first),
                 views_.begin() + static_cast<std::ptrdiff_t>(last));
}

std::string_view HeldLines::Keep(std::string line) {
    return own_.emplace_back(std::move(line));
}

void HeldLines::Reorder(std::vector<std::string_view> lines) {
    views_ = std::move(lines);
}

}  // namespace talvera
