/*
 * Starts a program with its three standard streams tied to files in a temporary folder and reads
 * the output back once it has ended. The constructor writes the input and starts the child, and
 * Wait blocks, takes the exit status and collects the files; the destructor waits if nobody did.
 * Files instead of pipes mean that a child with much output never stalls on a reader. The POSIX
 * and Windows halves keep the same contract: a program that could not be started there gives the
 * default result, with exit status -1.
 */
#include "testsupport/process.h"

#include "testsupport/test_support.h"

#ifdef _WIN32
#include <windows.h>

#include "base/windows_command_line.h"
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/argument_vector.h"
#endif

namespace talvera::testing {

namespace {

// The output files of a finished program. A text stream of the platform reads CR LF as one
// line end, so the texts hold LF only; the bytes written to standard output stay as well.
void CollectOutput(const fs::path& scratch, ProcessResult& result) {
    result.outBytes = ReadFile(scratch / "out");
    result.out = AsText(result.outBytes);
    result.err = AsText(ReadFile(scratch / "err"));
}

}  // namespace

#ifndef _WIN32

namespace {

// Runs in the forked child and never returns to the test code. It leaves with _exit, not exit, so
// that the exit handlers and unflushed stream buffers copied from the parent do not run a second
// time.
[[noreturn]] void ExecInChild(const fs::path& program, const std::vector<std::string>& arguments,
                              const fs::path& workingFolder, const fs::path& scratch) {
    // The streams are opened before chdir, so the scratch paths are still taken from the parent's
    // folder.
    const int in = open((scratch / "in").c_str(), O_RDONLY);
    const int out = open((scratch / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open((scratch / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    if (chdir(workingFolder.c_str()) != 0)
        _exit(127);
    const ArgumentVector argv(program, arguments);
    execv(argv.Program(), argv.Data());
    // Reached only when execv fails, as success replaces the process. 127 is also what a shell
    // gives for a command it cannot find.
    _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const fs::path& program, const std::vector<std::string>& arguments,
                           const fs::path& workingFolder, const std::string& input)
    : scratch_(std::make_unique<TempFolder>()) {
    // The input must be complete before the fork, because the child opens it at once.
    WriteFile(scratch_->Path() / "in", input);
    pid_ = fork();
    if (pid_ == 0)
        ExecInChild(program, arguments, workingFolder, scratch_->Path());
}

// Waiting here reaps the child and keeps the scratch folder, which is removed after this body,
// from vanishing while the program still writes to it.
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
    // Marks the child as collected: a second Wait returns the default result, and the destructor
    // does not wait again.
    pid_ = -1;
    // An exit with 3 gives 3; an end by signal 9 gives 128 + 9 = 137, the way shells report it.
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    CollectOutput(scratch_->Path(), result);
    return result;
}

#else

namespace {

// A file that the child inherits as a standard stream.
HANDLE InheritableFile(const fs::path& path, bool forWriting) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(path.c_str(), forWriting ? GENERIC_WRITE : GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                       forWriting ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

ChildProcess::ChildProcess(const fs::path& program, const std::vector<std::string>& arguments,
                           const fs::path& workingFolder, const std::string& input)
    : scratch_(std::make_unique<TempFolder>()) {
    WriteFile(scratch_->Path() / "in", input);
    // CreateProcessW may write into the command line, so it needs a buffer of its own that can be
    // changed.
    std::wstring commandLine = WindowsCommandLine(program, arguments);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = InheritableFile(scratch_->Path() / "in", false);
    startup.hStdOutput = InheritableFile(scratch_->Path() / "out", true);
    startup.hStdError = InheritableFile(scratch_->Path() / "err", true);
    PROCESS_INFORMATION started{};
    if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                       workingFolder.c_str(), &startup, &started)) {
        CloseHandle(started.hThread);
        process_ = started.hProcess;
    }
    // The child holds inherited handles of its own, so the parent's can go whether or not the
    // start succeeded. A file that failed to open has no handle to close.
    for (HANDLE stream : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) {
        if (stream != INVALID_HANDLE_VALUE)
            CloseHandle(stream);
    }
}

ChildProcess::~ChildProcess() {
    if (process_ != nullptr)
        Wait();
}

ProcessResult ChildProcess::Wait() {
    ProcessResult result;
    if (process_ == nullptr)
        return result;
    WaitForSingleObject(process_, INFINITE);
    DWORD code = 0;
    // The exit code has to be read while the process handle is still open.
    GetExitCodeProcess(process_, &code);
    CloseHandle(process_);
    process_ = nullptr;
    result.exitStatus = static_cast<int>(code);
    CollectOutput(scratch_->Path(), result);
    return result;
}

#endif

ProcessResult RunProcess(const fs::path& program, const std::vector<std::string>& arguments,
                         const fs::path& workingFolder, const std::string& input) {
    // The temporary object lives until the result has been returned, so its folder is still there
    // when the output is read.
    return ChildProcess(program, arguments, workingFolder, input).Wait();
}

fs::path TalveraCli() {
#ifdef _WIN32
    return ProgramFolderOfBuild() / "talvera-cli.exe";
#else
    return ProgramFolderOfBuild() / "talvera-cli";
#endif
}

}  // namespace talvera::testing
