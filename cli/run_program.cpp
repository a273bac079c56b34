#include "cli/run_program.h"

#ifdef _WIN32
#include <windows.h>

#include "base/windows_command_line.h"
#else
#include <spawn.h>
#include <sys/wait.h>

#include "base/argument_vector.h"
#endif

namespace talvera::cli {

#ifdef _WIN32

int RunProgram(const fs::path& program, const std::vector<std::string>& arguments) {
    std::wstring commandLine = WindowsCommandLine(program, arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process))
        return -1;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

#else

int RunProgram(const fs::path& program, const std::vector<std::string>& arguments) {
    const ArgumentVector argv(program, arguments);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv.Program(), nullptr, nullptr, argv.Data(), environ) != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

#endif

}  // namespace talvera::cli
