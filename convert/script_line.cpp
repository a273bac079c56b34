/*
 * Splits a script line at spaces into tokens, where a token that opens with a double quote runs to
 * the next one and keeps both. GetToken walks the line from its start on each call; CommandWord
 * takes token 0 and cuts it to length, and StripQuotes removes the quotes that GetToken leaves in
 * place.
 */
#include "convert/script_line.h"

#include <array>

namespace talvera {

namespace {

constexpr int kMaxArguments = 10;

enum class Mode { Between, Plain, Quoted };

}  // namespace

std::string GetToken(std::string_view line, int index) {
    if (index < 0 || index >= kMaxArguments) {
        return {};
    }
    // Bytes are taken one at a time: no trail byte of code page 932 is a space (0x20) or a
    // double quote (0x22), so a double-byte character is never split.
    int finished = 0;
    Mode mode = Mode::Between;
    std::string current;
    for (const char c : line) {
        switch (mode) {
            case Mode::Between:
                if (c == ' ')
                    break;
                current.assign(1, c);
                // Only a quote at the start of a token opens a quoted one: a"b c" is the two
                // tokens a"b and c".
                mode = c == '"' ? Mode::Quoted : Mode::Plain;
                break;
            case Mode::Plain:
                if (c == ' ') {
                    if (finished++ == index)
                        return current;
                    mode = Mode::Between;
                } else {
                    current += c;
                }
                break;
            case Mode::Quoted:
                current += c;
                if (c == '"') {
                    if (finished++ == index)
                        return current;
                    mode = Mode::Between;
                }
                break;
        }
    }
    // The line can end inside a token, which then counts as finished even when its closing quote
    // is missing.
    if (mode != Mode::Between && finished == index) {
        return current;
    }
    return {};
}

std::string StripQuotes(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        if (c != '"')
            result += c;
    }
    return result;
}

std::string CommandWord(std::string_view line) {
    std::string word = GetToken(line, 0);
    if (word.size() > kCommandWordLength) {
        word.resize(kCommandWordLength);
    }
    return word;
}

}  // namespace talvera
