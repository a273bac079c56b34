#include "script/held_lines.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "base/large_buffer.h"
#include "base/text_file.h"

namespace talvera {

namespace {

static_assert(kCommandTableSize < 256, "a held line keeps its row number in one byte");

std::uint8_t RowNumberOf(std::string_view line) {
    const CommandRow* row = RowOfLine(line);
    return row != nullptr ? static_cast<std::uint8_t>(row - CommandTable().data() + 1)
                          : std::uint8_t{0};
}

}  // namespace

HeldLines::HeldLines(std::vector<std::string> lines) {
    views_.reserve(lines.size());
    rowNumbers_.reserve(lines.size());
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
    lines.block_ = std::move(text);
    lines.views_ = LineViews(*lines.block_);
    lines.rowNumbers_.resize(lines.views_.size());
    for (std::size_t index = 0; index < lines.views_.size(); ++index)
        lines.rowNumbers_[index] = RowNumberOf(lines.views_[index]);
    return lines;
}

HeldLines HeldLines::Copy() const {
    HeldLines copy;
    copy.block_ = block_;
    ReserveLarge(copy.views_, views_.size());
    copy.rowNumbers_ = rowNumbers_;
    if (own_.empty()) {
        // Every line is a view of the block, as a script's lines are when they were read.
        copy.views_.assign(views_.begin(), views_.end());
        return copy;
    }
    const std::string_view block = block_ ? std::string_view(*block_) : std::string_view();
    const std::less_equal<const char*> notAfter;
    for (const std::string_view line : views_) {
        const bool inBlock = !block.empty() && notAfter(block.data(), line.data()) &&
                             notAfter(line.data() + line.size(), block.data() + block.size());
        copy.views_.push_back(inBlock ? line : copy.Keep(std::string(line)));
    }
    return copy;
}

void HeldLines::Replace(std::size_t index, std::string text) {
    views_[index] = Keep(std::move(text));
    rowNumbers_[index] = RowNumberOf(views_[index]);
}

void HeldLines::Append(std::string line) {
    views_.push_back(Keep(std::move(line)));
    rowNumbers_.push_back(RowNumberOf(views_.back()));
}

void HeldLines::ReverseLines(std::size_t first, std::size_t last) {
    const auto from = static_cast<std::ptrdiff_t>(first);
    const auto to = static_cast<std::ptrdiff_t>(last);
    std::reverse(views_.begin() + from, views_.begin() + to);
    std::reverse(rowNumbers_.begin() + from, rowNumbers_.begin() + to);
}

std::string_view HeldLines::Keep(std::string line) {
    return own_.emplace_back(std::move(line));
}

void HeldLines::Order::Reserve(std::size_t count) {
    ReserveLarge(views_, count);
    rowNumbers_.reserve(count);
}

void HeldLines::Order::AddLines(const HeldLines& lines, std::size_t first, std::size_t last) {
    const auto from = static_cast<std::ptrdiff_t>(first);
    const auto to = static_cast<std::ptrdiff_t>(last);
    views_.insert(views_.end(), lines.views_.begin() + from, lines.views_.begin() + to);
    rowNumbers_.insert(rowNumbers_.end(), lines.rowNumbers_.begin() + from,
                       lines.rowNumbers_.begin() + to);
}

void HeldLines::Order::AddKept(std::string_view kept) {
    views_.push_back(kept);
    rowNumbers_.push_back(RowNumberOf(kept));
}

void HeldLines::Reorder(Order order) {
    views_ = std::move(order.views_);
    rowNumbers_ = std::move(order.rowNumbers_);
}

}  // namespace talvera
