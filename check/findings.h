// Collects the diagnostics of one check while the rules run, and hands them out in the order
// of the files and their lines.
#pragma once

#include <cstddef>
#include <cstdint>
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
    // A finding as the rules leave it: the file by its number (0 for the script, else one
    // more than its place in otherFiles_), so that a check with a hundred thousand findings
    // neither copies the script's name for each one nor compares names to sort them.
    struct Found {
        std::size_t line;
        std::size_t column;
        std::uint32_t file;
        Rule rule;
        std::string message;
    };
    // Where a finding goes in the order handed out: its file's place in that order, its
    // line, and the order in which it was found (its block and its place in the block).
    struct SortKey {
        std::size_t line;
        std::uint32_t fileRank;
        std::uint32_t found;
    };
    // The findings are kept in blocks of a fixed size: many of them are gathered without
    // being moved to ever larger vectors (and without the room that a doubled vector leaves
    // unused), and a join takes over the blocks of its parts as they are.
    static constexpr std::size_t kBlockSize = 4096;

    void Keep(Found found);
    std::uint32_t FileNumber(const std::string& file);
    const std::string& FileName(std::uint32_t number) const;
    std::vector<std::uint32_t> FileRanks() const;
    std::vector<SortKey> SortKeys() const;

    std::string scriptFile_;
    std::vector<std::string> otherFiles_;
    std::vector<std::vector<Found>> blocks_;
};

}  // namespace talvera
