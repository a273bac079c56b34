// GetToken and CommandWord against a second, independent reading of the argument rules:
// arguments are separated by spaces, a double quote at the start of an argument runs to the
// next double quote (or the end of the line), at most ten arguments are read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/script_line.h"

namespace talvera::fuzz {

inline std::vector<std::string_view> ReferenceArguments(std::string_view line) {
    std::vector<std::string_view> arguments;
    std::size_t pos = 0;
    while (arguments.size() < 10) {
        pos = line.find_first_not_of(' ', pos);
        if (pos == std::string_view::npos)
            break;
        std::size_t end = 0;
        if (line[pos] == '"') {
            end = line.find('"', pos + 1);
            end = end == std::string_view::npos ? line.size() : end + 1;
        } else {
            end = std::min(line.find(' ', pos), line.size());
        }
        arguments.push_back(line.substr(pos, end - pos));
        pos = end;
    }
    return arguments;
}

inline bool CheckGetToken(std::string_view line) {
    const std::vector<std::string_view> expected = ReferenceArguments(line);
    for (int index = -2; index < 12; ++index) {
        const bool present = index >= 0 && static_cast<std::size_t>(index) < expected.size();
        const std::string_view want = present ? expected[index] : std::string_view();
        if (GetToken(line, index) != want)
            return false;
    }
    const std::string_view first = expected.empty() ? std::string_view() : expected[0];
    return CommandWord(line) == first.substr(0, kCommandWordLength);
}

}  // namespace talvera::fuzz
