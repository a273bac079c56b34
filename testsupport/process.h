// Runs a program of the build and collects what it printed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/file_system.h"

namespace talvera::testing {

// What a program printed, as a text stream of the platform reads it back (LF ends every line;
// on Windows the program writes CR LF), and the bytes of its standard output as written.
struct ProcessResult {
    int exitStatus = -1;
    std::string out;
    std::string err;
    std::string outBytes;
};

class TempFolder;

// A program started in the background, with standard input read from a text (never a
// terminal) and its output collected in files until Wait.
class ChildProcess {
  public:
    ChildProcess(const fs::path& program, const std::vector<std::string>& arguments,
                 const fs::path& workingFolder, const std::string& input = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    ProcessResult Wait();

  private:
    std::unique_ptr<TempFolder> scratch_;
#ifdef _WIN32
    void* process_ = nullptr;
#else
    int pid_ = -1;
#endif
};

// Runs the program to its end.
ProcessResult RunProcess(const fs::path& program, const std::vector<std::string>& arguments,
                         const fs::path& workingFolder, const std::string& input = {});

// The built talvera-cli (talvera-cli.exe on Windows).
fs::path TalveraCli();

}  // namespace talvera::testing
