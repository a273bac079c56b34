// talvera-cli as a user runs it: real scripts in a temporary folder that is the working
// folder of the built program.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/process.h"
#include "testsupport/test_support.h"

#ifdef __linux__
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace talvera::testing {

#ifdef __linux__
// Runs the program with a terminal of the columns as its standard input, output and error,
// as a person at a terminal runs it; what the terminal received comes back as out (the
// terminal turns each LF into CR LF).
inline ProcessResult RunOnTerminal(const fs::path& program,
                                   const std::vector<std::string>& arguments,
                                   const fs::path& workingFolder, unsigned short columns) {
    winsize size{};
    size.ws_row = 24;
    size.ws_col = columns;
    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, &size);
    if (child == 0) {
        std::vector<std::string> words = {program.string()};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        if (chdir(workingFolder.c_str()) == 0)
            execv(argv[0], argv.data());
        _exit(127);
    }
    ProcessResult result;
    if (child < 0)
        return result;
    char buffer[4096];
    for (ssize_t got; (got = read(terminal, buffer, sizeof buffer)) > 0;)
        result.out.append(buffer, static_cast<std::size_t>(got));
    close(terminal);
    int status = 0;
    waitpid(child, &status, 0);
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}
#endif

class TalveraCliTest : public ::testing::Test {
  protected:
    TempFolder folder;

    ProcessResult Run(const std::vector<std::string>& arguments, const std::string& input = {}) {
        return RunProcess(TalveraCli(), arguments, folder.Path(), input);
    }

    // A script in Shift_JIS from UTF-8 lines, each ending with CR LF.
    void WriteScript(const std::string& name, const std::vector<std::string>& utf8Lines) {
        std::vector<std::string> lines;
        for (const std::string& line : utf8Lines)
            lines.push_back(Sj(line));
        WriteFile(folder.Path() / name, CrLfLines(lines));
    }

    fs::path Out() const { return folder.Path() / "out"; }
    fs::path Project(const std::string& name = "story_kr") const { return Out() / name; }
    std::string ProjectFile(const std::string& relative,
                            const std::string& name = "story_kr") const {
        return ReadFile(Project(name) / relative);
    }
};

}  // namespace talvera::testing
