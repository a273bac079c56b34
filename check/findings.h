// Collects the diagnostics of one check while the rules run, and hands them out in the order
// of the files and their lines.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "check/diagnostic.h"

namespace talvera {

class Findings {
  public:
    // scriptFile: the script as the user named it (code page 932).
    explicit Findings(std::string scriptFile) : scriptFile_(std::move(scriptFile)) {}

    const std::string& ScriptFile() const { return scriptFile_; }

    // A finding on a line of the script (0: the whole script).
    void Add(Rule rule, std::size_t line, std::string message, std::size_t column = 0);
    // A finding on a line of another file, the settings file.
    void AddTo(const std::string& file, std::size_t line, Rule rule, std::string message);

    // The findings of several searches of the same script, one after the other. parts must
    // not be empty.
    static Findings Joined(std::vector<Findings> parts);

    // The diagnostics, handed over: the script's first, then those of the other files, each
    // by line and in the order in which they were found on the same line.
    std::vector<Diagnostic> Sorted() &&;

  private:
    std::string scriptFile_;
    std::vector<Diagnostic> found_;
};

}  // namespace talvera
