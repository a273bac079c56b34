#include "check/unquoted_argument.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "base/script_line.h"

namespace talvera {
namespace {

// The same text as Argument() of each argument of a line, quoted or not.
TEST(UnquotedArgument, IsTheArgumentWithoutItsQuotes) {
    const std::string line = ".CharSet \"a b\" x\"y\"z plain \"\" \"open";
    const LineArguments arguments(line);
    for (int k = 0; k < LineArguments::kMaxArguments; ++k) {
        const UnquotedArgument argument(arguments.View(k));
        EXPECT_EQ(argument.Text(), Argument(line, k)) << k;
    }
    EXPECT_EQ(UnquotedArgument(arguments.View(1)).Text(), "a b");
    EXPECT_EQ(UnquotedArgument(arguments.View(5)).Text(), "open");
}

// A plain argument is read where the line holds it; a copy or a move of a quoted one keeps
// its own text.
TEST(UnquotedArgument, ViewsThePlainAndKeepsTheQuoted) {
    const std::string line = "plain \"quoted text that is long\"";
    const LineArguments arguments(line);
    const UnquotedArgument plain(arguments.View(0));
    EXPECT_EQ(plain.Text().data(), line.data());

    UnquotedArgument quoted(arguments.View(1));
    const UnquotedArgument copied = quoted;
    const UnquotedArgument moved = std::move(quoted);
    EXPECT_EQ(copied.Text(), "quoted text that is long");
    EXPECT_EQ(moved.Text(), "quoted text that is long");
}

}  // namespace
}  // namespace talvera
