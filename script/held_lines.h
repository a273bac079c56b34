// The lines of a script as a conversion holds them: views of one block of text, so that a
// script of a million lines is one allocation rather than a million, each with the row of
// its command word, found once. A line that is changed gets storage of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "script/vocabulary.h"

namespace talvera {

class HeldLines {
  public:
    HeldLines() = default;
    // Each line held on its own, as given (for a few lines, as tests write them).
    HeldLines(std::vector<std::string> lines);  // NOLINT(google-explicit-constructor)
    HeldLines(std::initializer_list<std::string> lines);
    HeldLines(HeldLines&&) noexcept = default;
    HeldLines& operator=(HeldLines&&) noexcept = default;
    HeldLines(const HeldLines&) = delete;
    HeldLines& operator=(const HeldLines&) = delete;

    // The lines of a text: a line ends at LF and loses one CR before it; the last line
    // needs no LF.
    static HeldLines OfText(std::string text);
    // The same, of a text that others hold too (the script as a run read it once).
    static HeldLines OfShared(std::shared_ptr<const std::string> text);
    // The lines as they stand, with their rows, for a reader that keeps them while these
    // change: views of the shared text stay views of it, lines of their own are copied.
    HeldLines Copy() const;

    std::size_t size() const { return places_.size(); }
    bool empty() const { return places_.empty(); }
    // Inline: every walk over the lines asks for each line.
    std::string_view operator[](std::size_t index) const {
        const Place place = places_[index];
        if ((rowNumbers_[index] & kOwnLine) != 0)
            return own_[place];
        return {block_->data() + (place >> kSizeBits), place & kSizeMask};
    }
    // The row of the line's command word (RowOfLine), nullptr for story text and
    // pass-through lines.
    const CommandRow* Row(std::size_t index) const {
        const std::uint8_t number = rowNumbers_[index] & kRowNumber;
        return number != 0 ? table_ + (number - 1) : nullptr;
    }

    // The lines one after another, as views.
    class Iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        Iterator() = default;
        Iterator(const HeldLines* lines, std::size_t index) : lines_(lines), index_(index) {}
        std::string_view operator*() const { return (*lines_)[index_]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

      private:
        const HeldLines* lines_ = nullptr;
        std::size_t index_ = 0;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

    void Replace(std::size_t index, std::string text);
    void Append(std::string line);
    // Reverses the order of the lines from first up to last.
    void ReverseLines(std::size_t first, std::size_t last);
    // Stores a line of its own without placing it among the lines, for an Order.
    std::string_view Keep(std::string line);

    // A new order of the lines, put together from runs of them and lines given to Keep, so
    // that the lines of a script can be placed anew without a copy; each line keeps its row.
    class Order {
      public:
        void Reserve(std::size_t count);
        // The lines from first up to last of the lines as they stand.
        void AddLines(const HeldLines& lines, std::size_t first, std::size_t last);
        // A line that Keep gave.
        void AddKept(std::string_view kept);

      private:
        friend class HeldLines;
        std::vector<std::uint64_t> places_;
        std::vector<std::uint8_t> rowNumbers_;
        // The lines given to AddKept, each found among the lines' own when the order is
        // taken; their places point here until then.
        std::vector<std::string_view> kept_;
    };
    // The lines become those of the order.
    void Reorder(Order order);

  private:
    // Where a line is, in eight bytes a line, half of what a view takes: a line of the block
    // as its offset and size, a line of its own as its index in own_.
    using Place = std::uint64_t;
    static constexpr int kSizeBits = 24;
    static constexpr Place kSizeMask = (Place{1} << kSizeBits) - 1;
    static constexpr Place kLargestOffset = (Place{1} << (64 - kSizeBits)) - 1;
    // A row number counts from 1 (0: none) and takes the six low bits of its byte; the high
    // bit tells a line of its own.
    static constexpr std::uint8_t kRowNumber = 0x3F;
    static constexpr std::uint8_t kOwnLine = 0x80;
    static constexpr std::uint8_t kKeptForOrder = 0x40;  // in an Order only: a place in kept_

    // Appends the line at the given place of the block, or as a line of its own when its
    // place cannot be written in a Place (a line of 16 MB or more).
    void PlaceInBlock(std::size_t offset, std::size_t size);
    std::size_t KeepOwn(std::string line);

    // The block never moves once made (lines point into it); nor do the lines of their own,
    // which a deque keeps in place as it grows.
    std::shared_ptr<const std::string> block_;
    std::deque<std::string> own_;
    // The lines given to Keep, by where their text lies, for an Order that places them.
    std::unordered_map<const char*, std::size_t> keptByText_;
    std::vector<Place> places_;
    // Each line's row in the command table and whether it is a line of its own.
    std::vector<std::uint8_t> rowNumbers_;
    const CommandRow* table_ = CommandTable().data();
};

}  // namespace talvera
