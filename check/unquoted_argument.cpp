#include "check/unquoted_argument.h"

#include "base/script_line.h"

namespace talvera {

UnquotedArgument::UnquotedArgument(std::string_view written)
    : written_(written), quoted_(written.find('"') != std::string_view::npos) {
    if (quoted_)
        unquoted_ = StripQuotes(written);
}

}  // namespace talvera
