/*
 * Starts a program as a child process, blocks until it ends and returns its status, with one
 * implementation for Windows and one for POSIX systems. Both flush a given console file first, so
 * that text still buffered here lands in it ahead of the child's output. Both return -1 when the
 * preparation or the start fails.
 */
#include "cli/run_program.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include "base/windows_command_line.h"
#else
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/argument_vector.h"
#endif

namespace talvera::cli {

#ifdef _WIN32

int RunProgram(const fs::path& program, const std::vector<std::string>& arguments,
               std::FILE* console) {
    // CreateProcessW may write into the command line it is given, so this has to be a modifiable
    // buffer.
    std::wstring commandLine = WindowsCommandLine(program, arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    BOOL inheritHandles = FALSE;
    if (console != nullptr) {
        std::fflush(console);
        const auto file = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(console)));
        if (file == INVALID_HANDLE_VALUE ||
            !SetHandleInformation(file, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT))
            return -1;
        // The flag replaces all three standard handles at once, so standard input has to be passed
        // on explicitly too. The handles reach the child only with inheritance turned on.
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = file;
        startup.hStdError = file;
        inheritHandles = TRUE;
    }
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, inheritHandles, 0,
                        nullptr, nullptr, &startup, &process))
        return -1;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    // The caller owns both handles. The process handle has to stay open until the exit code has
    // been read.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

#else

namespace {

// Makes the child's standard output and error the console file, without keeping the file
// open under its own number as well.
bool AddConsole(posix_spawn_file_actions_t& actions, std::FILE* console) {
    std::fflush(console);
    const int file = fileno(console);
    // The child carries out these actions in the order they are added, so the close comes after
    // both duplications. A console file that already is descriptor 1 or 2 is not closed, since
    // that would take away the stream just set up.
    return file >= 0 && posix_spawn_file_actions_adddup2(&actions, file, STDOUT_FILENO) == 0 &&
           posix_spawn_file_actions_adddup2(&actions, file, STDERR_FILENO) == 0 &&
           (file == STDOUT_FILENO || file == STDERR_FILENO ||
            posix_spawn_file_actions_addclose(&actions, file) == 0);
}

}  // namespace

int RunProgram(const fs::path& program, const std::vector<std::string>& arguments,
               std::FILE* console) {
    const ArgumentVector argv(program, arguments);
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return -1;
    pid_t pid = 0;
    // Without a console file the action list stays empty and the child inherits the standard
    // streams.
    const bool started =
        (console == nullptr || AddConsole(actions, console)) &&
        posix_spawn(&pid, argv.Program(), &actions, nullptr, argv.Data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    // A child ended by a signal has no exit status, so it gets 128 plus the signal number, as in a
    // shell: SIGKILL (9) gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

#endif

}  // namespace talvera::cli
