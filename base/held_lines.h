// The lines of a script as a conversion holds them: views of one block of text, so that a
// script of a million lines is one allocation rather than a million. A line that is changed
// gets storage of its own.
#pragma once

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

    std::size_t size() const { return views_.size(); }
    bool empty() const { return views_.empty(); }
    std::string_view operator[](std::size_t index) const { return views_[index]; }
    std::vector<std::string_view>::const_iterator begin() const { return views_.begin(); }
    std::vector<std::string_view>::const_iterator end() const { return views_.end(); }

    void Replace(std::size_t index, std::string text);
    void Append(std::string line);
    // Reverses the order of the lines from first up to last.
    void ReverseLines(std::size_t first, std::size_t last);
    // Stores a line of its own without placing it among the lines, for Reorder.
    std::string_view Keep(std::string line);
    // The lines become the given views, in their order: each is a line that this object
    // holds (one of its lines, or one given to Keep), so that the lines of a script can be
    // placed anew without a copy.
    void Reorder(std::vector<std::string_view> lines);

  private:
    // The block never moves once made (views point into it); nor do the lines of their own,
    // which a deque keeps in place as it grows.
    std::shared_ptr<const std::string> block_;
    std::deque<std::string> own_;
    std::vector<std::string_view> views_;
};

}  // namespace talvera
