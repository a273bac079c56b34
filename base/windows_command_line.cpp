/*
 * Builds a Windows command line by quoting every argument, even one without spaces, so that empty
 * arguments survive too.
 */
#include "base/windows_command_line.h"

#ifdef _WIN32
namespace talvera {

namespace {

std::wstring Quoted(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are special only before a quote: a\b keeps its one, while a\"b gets 2 * 1 +
        // 1 = 3 before the quote.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

}  // namespace

std::wstring WindowsCommandLine(const fs::path& program,
                                const std::vector<std::string>& arguments) {
    std::wstring commandLine = Quoted(program.wstring());
    for (const std::string& argument : arguments)
        commandLine += L" " + Quoted(Utf8ToFsPath(argument).wstring());
    return commandLine;
}

}  // namespace talvera
#endif
