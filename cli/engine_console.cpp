#include "cli/engine_console.h"

#include <algorithm>
#include <array>

namespace talvera::cli {

namespace {

// Words of the lines that report an error or a failure, in the engine's English and in
// KAG's Japanese.
constexpr std::array<std::string_view, 13> kErrorWords = {
    "rror",           "xception",       "trace : ",   "annot ", "failed",
    "not found",      "does not exist", "エラー",     "例外",   "失敗",
    "見つかりません", "存在しません",   "できません",
};

// How many lines after a line belong to its report: the message after "Script exception
// raised"; file, tag and message after KAG's "エラーが発生しました". Both lines are kept
// for their own words.
std::size_t LinesOfReport(std::string_view line) {
    if (line == "Script exception raised")
        return 1;
    if (line == "エラーが発生しました")
        return 3;
    return 0;
}

bool IsTrace(std::string_view line) {
    if (line.starts_with("(info)") || line.starts_with("macro : "))
        return true;
    const std::size_t colon = line.find(" : ");
    if (colon == std::string_view::npos)
        return false;
    const std::string_view file = line.substr(0, colon);
    return file.ends_with(".ks") || file.ends_with(".KS");
}

bool HasErrorWord(std::string_view line) {
    for (const std::string_view word : kErrorWords) {
        if (line.find(word) != std::string_view::npos)
            return true;
    }
    return false;
}

std::string Shown(std::string_view line) {
    std::string shown(line);
    for (char& c : shown) {
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f)
            c = '?';
    }
    return shown;
}

}  // namespace

std::vector<std::string> EngineErrorLines(std::string_view console) {
    std::vector<std::string> errors;
    std::size_t ofReport = 0;  // lines still to come of the report being read
    std::size_t start = 0;
    while (start < console.size()) {
        std::size_t end = console.find('\n', start);
        if (end == std::string_view::npos)
            end = console.size();
        std::string_view line = console.substr(start, end - start);
        start = end + 1;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const bool inReport = ofReport > 0;
        if (inReport)
            --ofReport;
        if (inReport || (!IsTrace(line) && HasErrorWord(line)))
            errors.push_back(Shown(line));
        ofReport = std::max(ofReport, LinesOfReport(line));
    }
    return errors;
}

}  // namespace talvera::cli
