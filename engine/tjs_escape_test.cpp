/*
 * Runs each text through both escape functions and compares the results with a table, side by
 * side, because the two treat the same character differently.
 */
#include "engine/tjs_escape.h"

#include <gtest/gtest.h>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::Sj;
using testing::U;

struct EscapeCase {
    std::string text;
    std::string tjs;
    std::string kag;
};

TEST(EscapeSettingTexts, EscapeOnlyWhatEndsTheString) {
    // An apostrophe or backslash changes only the TJS form and a backquote only the KAG form,
    // while a double quote changes both, each with its own escape character.
    const EscapeCase cases[] = {
        {"Plain title 1.0", "Plain title 1.0", "Plain title 1.0"},
        {"", "", ""},
        {"Say \"hi\"", "Say \\\"hi\\\"", "Say `\"hi`\""},
        {"Rock'n'roll", "Rock\\'n\\'roll", "Rock'n'roll"},
        {"C:\\games", "C:\\\\games", "C:\\games"},
        {"back`quote", "back`quote", "back``quote"},
        // Trail bytes 0x5C and 0x60 belong to their characters.
        {Sj("表示ソフト"), Sj("表示ソフト"), Sj("表示ソフト")},
        {Sj("チ`"), Sj("チ`"), Sj("チ``")},
        {Sj("表'"), Sj("表\\'"), Sj("表'")},
    };
    for (const EscapeCase& c : cases) {
        EXPECT_EQ(EscapeTjsString(c.text), c.tjs) << U(c.text);
        EXPECT_EQ(EscapeKagAttribute(c.text), c.kag) << U(c.text);
    }
}

}  // namespace
}  // namespace talvera
