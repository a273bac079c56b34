// Script line utilities: how a line of a "MORVA!NOVEL_SCR" script splits into arguments and
// what kind of line it is.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace talvera {

// The argument at index 0..9 of a line: arguments are separated by spaces, a double-quoted
// group is one argument that keeps its quotes. An index beyond the arguments present (or
// beyond 9) gives an empty text.
std::string GetToken(std::string_view line, int index);
// The same argument as a view into the line.
std::string_view TokenView(std::string_view line, int index);

// The text with every double-quote byte removed.
std::string StripQuotes(std::string_view text);

// Argument k (0..9) of a line without its double quotes; empty when the line has none.
std::string Argument(std::string_view line, int k);

// The arguments 0..9 of one line, found in one walk over it, for a reader that takes
// several of them: each is what TokenView and Argument give. The object keeps the arguments
// that hold quotes without them, so it stays where it was made.
class LineArguments {
  public:
    static constexpr int kMaxArguments = 10;

    explicit LineArguments(std::string_view line);
    LineArguments(const LineArguments&) = delete;
    LineArguments& operator=(const LineArguments&) = delete;

    std::string_view View(int index) const;
    std::string Argument(int index) const { return std::string(Text(index)); }
    // Argument index without its double quotes, as a view into the line, or into this
    // object for an argument that holds quotes: no string of its own for every argument.
    std::string_view Text(int index) const;

  private:
    std::array<std::string_view, kMaxArguments> views_{};
    std::array<std::string_view, kMaxArguments> texts_{};
    std::string unquoted_;  // the arguments that held quotes, without them, one after another
};

// Argument 0 of the line cut to its first 15 bytes, a part of the line; lines are dispatched
// by this word.
std::string_view CommandWord(std::string_view line);

constexpr std::size_t kCommandWordLength = 15;

}  // namespace talvera
