// The conversion's host on the command line. What it prints depends on the verbosity:
// normally a progress line on a terminal and nothing of the status texts elsewhere, every
// status text on a line of its own with --verbose, only errors with --quiet. The messages
// of the run are kept until it ends, when the front end knows whether they end it well.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/progress_line.h"
#include "convert/job_host.h"

namespace talvera::cli {

enum class Answer { Ask, Yes, No };
enum class Verbosity { Quiet, Normal, Verbose };

class CliHost final : public JobHost {
  public:
    CliHost(Answer answer, Verbosity verbosity);

    ConversionSettings& Settings() override { return settings_; }
    ScriptInventory& Inventory() override { return inventory_; }
    void SetStatus(const std::string& text) override;
    std::string ReadErrorLog() override { return errorLog_; }
    void WriteErrorLog(const std::string& text) override { errorLog_ = text; }
    void AppendErrorLog(const std::string& text) override;
    void AppendErrorLog(std::string&& text) override;
    bool AskYesNo(const std::string& text) override;
    void ShowMessage(const std::string& text) override { messages_.push_back(text); }
    void ReportUnopenedFile(const std::string& path) override;
    void ReportMissingFile(const std::string&) override { ++missingFiles_; }

    Verbosity GetVerbosity() const { return verbosity_; }
    // A warning (UTF-8) about the input, unless quiet.
    void Warn(const std::string& utf8Text);
    // Ends the progress line, so that what comes next starts on a clean line.
    void EndProgress();

    const std::string& ErrorLog() const { return errorLog_; }
    const std::vector<std::string>& Messages() const { return messages_; }
    int MissingFiles() const { return missingFiles_; }

  private:
    Answer answer_;
    Verbosity verbosity_;
    std::unique_ptr<ProgressLine> progress_;  // only on a terminal, at normal verbosity
    int stage_ = 0;
    ConversionSettings settings_;
    ScriptInventory inventory_;
    std::string errorLog_;
    std::vector<std::string> messages_;
    int missingFiles_ = 0;
};

}  // namespace talvera::cli
