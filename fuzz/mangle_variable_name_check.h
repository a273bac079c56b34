// MangleVariableName: whatever the counter name, the variable name holds none of the symbols
// that the engine's expressions would read as operators, does not begin with an ASCII digit,
// and mangling it again changes nothing.
#pragma once

#include <string>
#include <string_view>

#include "base/cp932.h"
#include "settings/mangle_variable_name.h"

namespace talvera::fuzz {

// True when the name holds one of the listed symbols, half-width or full-width. In CP932 the
// second byte of a two-byte character can equal an ASCII code such as "|" (0x7C) or "@" (0x40), so
// a plain byte search could report a symbol the text does not contain; the search therefore goes
// through cp932::Contains.
inline bool HoldsOperatorSymbol(std::string_view name) {
    // Built on the first call and kept, so that repeated fuzz runs do not convert the literals
    // again.
    static const std::string symbols[] = {"&",
                                          "-",
                                          "+",
                                          "*",
                                          "/",
                                          "|",
                                          "@",
                                          "%",
                                          "#",
                                          "=",
                                          "!",
                                          cp932::Literal("＆"),
                                          cp932::Literal("－"),
                                          cp932::Literal("＋"),
                                          cp932::Literal("×"),
                                          cp932::Literal("／"),
                                          cp932::Literal("｜"),
                                          cp932::Literal("＠"),
                                          cp932::Literal("％"),
                                          cp932::Literal("＃"),
                                          cp932::Literal("＝"),
                                          cp932::Literal("！")};
    for (const std::string& symbol : symbols) {
        if (cp932::Contains(name, symbol))
            return true;
    }
    return false;
}

inline bool CheckMangleVariableName(std::string_view name) {
    const std::string variable = MangleVariableName(name);
    if (HoldsOperatorSymbol(variable))
        return false;
    // An empty result passes, and the test for it must come before variable[0] is looked at.
    if (!variable.empty() && variable[0] >= '0' && variable[0] <= '9')
        return false;
    // A second pass must find nothing left to replace or to prefix, so the result is a fixed
    // point.
    return MangleVariableName(variable) == variable;
}

}  // namespace talvera::fuzz
