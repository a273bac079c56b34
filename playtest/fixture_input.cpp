/*
 * Copies a fixture folder tree, re-encoding its .txt files on the way and passing other files
 * through unchanged. CopyFixture walks the tree and hands each text to ScriptText, which settles
 * the line ends while the text is still UTF-8 and then converts it in one go.
 */
#include "playtest/fixture_input.h"

#include "base/cp932.h"
#include "playtest/play_error.h"
#include "testsupport/test_support.h"

namespace talvera::playtest {

namespace {

std::string ScriptText(const std::string& utf8) {
    std::string lines;
    std::size_t start = 0;
    while (start < utf8.size()) {
        std::size_t end = utf8.find('\n', start);
        if (end == std::string::npos)
            end = utf8.size();
        std::string line = utf8.substr(start, end - start);
        // Without this, a line that already ends in CR LF would come out with two CRs.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A last line without a line feed gets its CR LF too: "a\nb" becomes "a\r\nb\r\n", while
        // an empty text stays empty.
        lines += line + "\r\n";
        start = end + 1;
    }
    return cp932::FromUtf8(lines);
}

}  // namespace

void CopyFixture(const fs::path& fixture, const fs::path& destination) {
    if (!fs::is_directory(fixture))
        throw PlayError("no fixture folder " + fixture.string());
    fs::create_directories(destination);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fixture)) {
        const fs::path target = destination / fs::relative(entry.path(), fixture);
        if (entry.is_directory()) {
            fs::create_directories(target);
        } else if (entry.path().extension() == ".txt") {
            try {
                testing::WriteFile(target, ScriptText(testing::ReadFile(entry.path())));
            } catch (const cp932::ConversionError&) {
                throw PlayError(entry.path().string() + " holds text that code page 932 cannot");
            }
        } else if (!CopyFileOver(entry.path(), target)) {
            throw PlayError("cannot copy " + entry.path().string());
        }
    }
}

}  // namespace talvera::playtest
