// The command line's own texts in the user's language: written in English here, shown in
// Japanese from the catalog po/ja.po when the locale asks for it (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG; on Windows also the user's Windows language). The converter's messages
// are Japanese already and never pass through here.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace talvera::cli {

// Takes the locale for messages from the environment (every other category stays "C", so
// numbers and character classes do not change) and finds the catalog: bin/../share/locale
// when installed, the build tree's locale folder beside bin/ otherwise.
void StartTranslation();

// The text in the user's language, or the English text itself when there is no translation.
const char* Tr(const char* english);

// The same with {0}, {1}, ... replaced by the values in order of their numbers; a
// translation may place them in another order.
std::string Tr(const char* english, std::initializer_list<std::string_view> values);

// The form of "1 error" / "2 errors" for the count, in the user's language; {0} in it is the
// count.
std::string TrCount(const char* singular, const char* plural, std::size_t count);

// Marks a text for the catalog where it is translated later (a table of texts).
constexpr const char* N_(const char* english) {
    return english;
}

}  // namespace talvera::cli
