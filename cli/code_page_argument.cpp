/*
 * Accepts an argument only if converting it from UTF-8 to code page 932 succeeds.
 */
#include "cli/code_page_argument.h"

#include "base/cp932.h"

namespace talvera::cli {

CLI::Validator InCodePage932(const std::string& what) {
    // Copies what, since the returned validator runs after this call; an empty result means
    // accepted.
    const auto check = [what](std::string& utf8) -> std::string {
        try {
            cp932::FromUtf8(utf8);
            return {};
        } catch (const cp932::ConversionError&) {
            return Tr(
                "{0} \"{1}\" holds characters that Shift_JIS (code page 932) cannot hold; "
                "rename it or choose another",
                {what, utf8});
        }
    };
    return CLI::Validator(check, "", "code page 932");
}

}  // namespace talvera::cli
