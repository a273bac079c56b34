// talvera-cli check: the script and its settings checked as a conversion would read them,
// one diagnostic a line in the compiler form, or one JSON document.
#pragma once

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace talvera {
struct CheckReport;
}

namespace talvera::cli {

class CheckCommand {
  public:
    // Adds the command to the program's options.
    explicit CheckCommand(CLI::App& app);
    CheckCommand(const CheckCommand&) = delete;
    CheckCommand& operator=(const CheckCommand&) = delete;

    bool Chosen() const;
    // The exit status: 0 without errors (and without warnings under --strict), else 1.
    int Run() const;

  private:
    CLI::App* command_;
    std::string script_;
    std::optional<std::string> settings_;
    std::string format_ = "text";
    bool strict_ = false;
};

// The report as one JSON document (UTF-8), for tools.
std::string CheckReportJson(const CheckReport& report, const std::string& script,
                            const std::optional<std::string>& settings);

}  // namespace talvera::cli
