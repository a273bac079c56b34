// An argument of a script line without its double quotes, as Argument() of base/script_line.h
// gives it, read without a string of its own where none is needed.
#pragma once

#include <string>
#include <string_view>

#include "base/script_line.h"

namespace talvera {

class UnquotedArgument {
  public:
    // written: the argument as the line holds it (LineArguments::View, TokenView).
    // Inline: the check reads most arguments of the script through here.
    explicit UnquotedArgument(std::string_view written)
        : written_(written), quoted_(written.find('"') != std::string_view::npos) {
        if (quoted_)
            unquoted_ = StripQuotes(written);
    }

    // A view of the line when the argument holds no double quote, as nearly every argument
    // does; otherwise the copy without them. Valid while this and the line are.
    std::string_view Text() const { return quoted_ ? std::string_view(unquoted_) : written_; }

  private:
    std::string_view written_;
    bool quoted_;
    std::string unquoted_;  // only for an argument with double quotes
};

}  // namespace talvera
