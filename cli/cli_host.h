// The conversion's host on the command line: status texts on stderr, messages on stdout,
// questions answered by an option or at the terminal.
#pragma once

#include <string>

#include "convert/job_host.h"

namespace talvera::cli {

enum class Answer { Ask, Yes, No };

class CliHost final : public JobHost {
  public:
    explicit CliHost(Answer answer) : answer_(answer) {}

    ConversionSettings& Settings() override { return settings_; }
    ScriptInventory& Inventory() override { return inventory_; }
    void SetStatus(const std::string& text) override;
    std::string ReadErrorLog() override { return errorLog_; }
    void WriteErrorLog(const std::string& text) override { errorLog_ = text; }
    void AppendErrorLog(const std::string& text) override { errorLog_ += text; }
    bool AskYesNo(const std::string& text) override;
    void ShowMessage(const std::string& text) override;
    void SetConvertCommand(bool, const std::string&) override {}
    void ShowTab(int) override {}
    void Pause(int) override {}
    void ReportUnopenedFile(const std::string& path) override;

    const std::string& ErrorLog() const { return errorLog_; }

  private:
    Answer answer_;
    ConversionSettings settings_;
    ScriptInventory inventory_;
    std::string errorLog_;
};

}  // namespace talvera::cli
