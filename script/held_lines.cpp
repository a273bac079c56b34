#include "script/held_lines.h"

#include <algorithm>
#include <utility>

#include "base/large_buffer.h"
#include "base/line_ends.h"

namespace talvera {

namespace {

static_assert(kCommandTableSize < 0x40, "a held line keeps its row number in six bits");

std::uint8_t RowNumberOf(std::string_view line) {
    const CommandRow* row = RowOfLine(line);
    // Counted from 1 so that 0 can mean no row: .Wait, at index 7 of the table, gives 8.
    return row != nullptr ? static_cast<std::uint8_t>(row - CommandTable().data() + 1)
                          : std::uint8_t{0};
}

// How many lines a text has: every LF ends one, and a last line needs none.
std::size_t LineCount(std::string_view text) {
    const auto lineFeeds = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    return lineFeeds + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

}  // namespace

HeldLines::HeldLines(std::vector<std::string> lines) {
    places_.reserve(lines.size());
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
    const std::string_view block = *lines.block_;
    // Made at their final size: tables of a million lines grown step by step would be
    // copied into ever larger blocks.
    const std::size_t count = LineCount(block);
    ReserveLarge(lines.places_, count);
    lines.rowNumbers_.reserve(count);
    ForEachLine(block,
                [&](std::size_t start, std::size_t size) { lines.PlaceInBlock(start, size); });
    return lines;
}

HeldLines HeldLines::Copy() const {
    HeldLines copy;
    copy.block_ = block_;
    copy.own_ = own_;
    // The copy's own lines lie elsewhere: it knows its kept lines anew.
    for (const auto& [text, index] : keptByText_)
        copy.keptByText_.emplace(copy.own_[index].data(), index);
    ReserveLarge(copy.places_, places_.size());
    copy.places_.assign(places_.begin(), places_.end());
    copy.rowNumbers_ = rowNumbers_;
    return copy;
}

void HeldLines::PlaceInBlock(std::size_t offset, std::size_t size) {
    const std::string_view line = std::string_view(*block_).substr(offset, size);
    if (size >= kSizeMask || offset > kLargestOffset) {
        places_.push_back(KeepOwn(std::string(line)));
        rowNumbers_.push_back(RowNumberOf(line) | kOwnLine);
        return;
    }
    places_.push_back(Place{offset} << kSizeBits | size);
    rowNumbers_.push_back(RowNumberOf(line));
}

std::size_t HeldLines::KeepOwn(std::string line) {
    own_.push_back(std::move(line));
    return own_.size() - 1;
}

void HeldLines::Replace(std::size_t index, std::string text) {
    const std::uint8_t row = RowNumberOf(text);
    places_[index] = KeepOwn(std::move(text));
    rowNumbers_[index] = row | kOwnLine;
}

void HeldLines::Append(std::string line) {
    const std::uint8_t row = RowNumberOf(line);
    places_.push_back(KeepOwn(std::move(line)));
    rowNumbers_.push_back(row | kOwnLine);
}

void HeldLines::ReverseLines(std::size_t first, std::size_t last) {
    const auto from = static_cast<std::ptrdiff_t>(first);
    const auto to = static_cast<std::ptrdiff_t>(last);
    std::reverse(places_.begin() + from, places_.begin() + to);
    std::reverse(rowNumbers_.begin() + from, rowNumbers_.begin() + to);
}

std::string_view HeldLines::Keep(std::string line) {
    const std::size_t index = KeepOwn(std::move(line));
    keptByText_.emplace(own_[index].data(), index);
    return own_[index];
}

void HeldLines::Order::Reserve(std::size_t count) {
    ReserveLarge(places_, count);
    rowNumbers_.reserve(count);
}

void HeldLines::Order::AddLines(const HeldLines& lines, std::size_t first, std::size_t last) {
    const auto from = static_cast<std::ptrdiff_t>(first);
    const auto to = static_cast<std::ptrdiff_t>(last);
    places_.insert(places_.end(), lines.places_.begin() + from, lines.places_.begin() + to);
    rowNumbers_.insert(rowNumbers_.end(), lines.rowNumbers_.begin() + from,
                       lines.rowNumbers_.begin() + to);
}

void HeldLines::Order::AddKept(std::string_view kept) {
    places_.push_back(kept_.size());
    rowNumbers_.push_back(RowNumberOf(kept) | kOwnLine | kKeptForOrder);
    kept_.push_back(kept);
}

void HeldLines::Reorder(Order order) {
    // Which of the lines' own each kept line is: the order knows it by its view.
    for (std::size_t index = 0; index < order.places_.size(); ++index) {
        std::uint8_t& row = order.rowNumbers_[index];
        if ((row & kKeptForOrder) == 0)
            continue;
        order.places_[index] = keptByText_.at(order.kept_[order.places_[index]].data());
        row = static_cast<std::uint8_t>(row & ~kKeptForOrder);
    }
    places_ = std::move(order.places_);
    rowNumbers_ = std::move(order.rowNumbers_);
}

}  // namespace talvera
