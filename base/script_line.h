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
// of a line with quotes without them, so it stays where it was made.
class LineArguments {
  public:
    static constexpr int kMaxArguments = 10;

    explicit LineArguments(std::string_view line);
    LineArguments(const LineArguments&) = delete;
    LineArguments& operator=(const LineArguments&) = delete;

    std::string_view View(int index) const;
    std::string Argument(int index) const { return std::string(Text(index)); }
    // Argument index without its double quotes, as a view into the line, or into this
    // object for a line that holds quotes: no string of its own for every argument.
    std::string_view Text(int index) const;

  private:
    // Where an argument stands: made for every line, so left without a value beyond count_.
    struct Span {
        std::size_t start;
        std::size_t size;
    };

    std::string_view line_;
    Span views_[kMaxArguments];
    int count_ = 0;
    bool quoted_ = false;
    Span texts_[kMaxArguments];  // into unquoted_, for a line with quotes
    std::string unquoted_;       // the arguments without their quotes, one after another
};

// Argument 0 of the line cut to its first 15 bytes, a part of the line; lines are dispatched
// by this word.
std::string_view CommandWord(std::string_view line);

constexpr std::size_t kCommandWordLength = 15;

}  // namespace talvera
