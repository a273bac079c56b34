// Collects the diagnostics of one check while the rules run, and hands them out in the order
// of the files and their lines.
#pragma once

#include <cstddef>
#include <deque>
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

    // Takes over the findings gathered apart for the same script, as if they had been found
    // now. They stay apart until Sorted, which may come after the script's text is let go.
    void Append(Findings&& other);

    // The diagnostics, handed over: the script's first, then those of the other files, each
    // by line and in the order in which they were found on the same line.
    std::vector<Diagnostic> Sorted() &&;

  private:
    std::string scriptFile_;
    // Queues rather than vectors: Sorted moves the findings out one by one and each block is
    // let go as soon as it is emptied, so that a script with a hundred thousand findings never
    // holds them twice over.
    std::deque<Diagnostic> found_;                 // since the last Append
    std::vector<std::deque<Diagnostic>> earlier_;  // before it, in the order found
};

}  // namespace talvera
