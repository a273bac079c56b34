#include "testsupport/process.h"

#include "testsupport/test_support.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace talvera::testing {

#ifndef _WIN32

namespace {

[[noreturn]] void ExecInChild(const fs::path& program, const std::vector<std::string>& arguments,
                              const fs::path& workingFolder, const fs::path& scratch) {
    const int in = open((scratch / "in").c_str(), O_RDONLY);
    const int out = open((scratch / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open((scratch / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    if (chdir(workingFolder.c_str()) != 0)
        _exit(127);
    std::string programText = program.string();
    std::vector<std::string> copies = arguments;
    std::vector<char*> argv{programText.data()};
    for (std::string& argument : copies)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(programText.c_str(), argv.data());
    _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const fs::path& program, const std::vector<std::string>& arguments,
                           const fs::path& workingFolder, const std::string& input)
    : scratch_(std::make_unique<TempFolder>()) {
    WriteFile(scratch_->Path() / "in", input);
    pid_ = fork();
    if (pid_ == 0)
        ExecInChild(program, arguments, workingFolder, scratch_->Path());
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0)
        Wait();
}

ProcessResult ChildProcess::Wait() {
    ProcessResult result;
    if (pid_ <= 0)
        return result;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = ReadFile(scratch_->Path() / "out");
    result.err = ReadFile(scratch_->Path() / "err");
    return result;
}

#endif

ProcessResult RunProcess(const fs::path& program, const std::vector<std::string>& arguments,
                         const fs::path& workingFolder, const std::string& input) {
    return ChildProcess(program, arguments, workingFolder, input).Wait();
}

fs::path TalveraCli() {
    return ProgramFolderOfBuild() / "talvera-cli";
}

}  // namespace talvera::testing
