// The lines of a script as a conversion holds them: views of one block of text, so that a
// script of a million lines is one allocation rather than a million, each with the row of
// its command word, found once. A line that is changed gets storage of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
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

    std::size_t size() const { return views_.size(); }
    bool empty() const { return views_.empty(); }
    std::string_view operator[](std::size_t index) const { return views_[index]; }
    std::vector<std::string_view>::const_iterator begin() const { return views_.begin(); }
    std::vector<std::string_view>::const_iterator end() const { return views_.end(); }
    std::span<const std::string_view> Views() const { return views_; }
    // The row of the line's command word (RowOfLine), nullptr for story text and
    // pass-through lines. Inline: every walk over the lines asks it for each line.
    const CommandRow* Row(std::size_t index) const {
        const std::uint8_t number = rowNumbers_[index];
        return number != 0 ? table_ + (number - 1) : nullptr;
    }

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
        std::vector<std::string_view> views_;
        std::vector<std::uint8_t> rowNumbers_;
    };
    // The lines become those of the order.
    void Reorder(Order order);

  private:
    // The block never moves once made (views point into it); nor do the lines of their own,
    // which a deque keeps in place as it grows.
    std::shared_ptr<const std::string> block_;
    std::deque<std::string> own_;
    std::vector<std::string_view> views_;
    // Each line's row in the command table, counted from 1; 0 for none. A byte a line keeps
    // a large script small.
    std::vector<std::uint8_t> rowNumbers_;
    const CommandRow* table_ = CommandTable().data();
};

}  // namespace talvera
