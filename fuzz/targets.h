// Every fuzz target by name: the libFuzzer programs and the regression test run the same
// checks. A check returns false when the code under test broke a promise; crashes, leaks
// and undefined behaviour are left to the sanitizers.
#pragma once

#include <array>
#include <string_view>

#include "fuzz/fix_undefined_tag_check.h"
#include "fuzz/get_token_check.h"
#include "fuzz/image_checks.h"
#include "fuzz/mangle_variable_name_check.h"
#include "fuzz/settings_file_check.h"
#include "fuzz/translation_check.h"
#include "fuzz/xp3_reader_check.h"

namespace talvera::fuzz {

struct Target {
    std::string_view name;
    bool (*check)(std::string_view bytes);
};

inline constexpr std::array<Target, 9> kTargets = {{
    {"get_token", CheckGetToken},
    {"fix_undefined_tag", CheckFixUndefinedTag},
    {"translation", CheckTranslation},
    {"mangle_variable_name", CheckMangleVariableName},
    {"load_settings", CheckLoadSettings},
    {"png_load", CheckPngLoad},
    {"dib_load", CheckDibLoad},
    {"jpeg_size", CheckJpegSize},
    {"xp3_reader", CheckXp3Reader},
}};

inline const Target* FindTarget(std::string_view name) {
    for (const Target& target : kTargets) {
        if (target.name == name)
            return &target;
    }
    return nullptr;
}

}  // namespace talvera::fuzz
