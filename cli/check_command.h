// talvera-cli check: the script and its settings checked as a conversion would read them,
// one diagnostic a line in the compiler form, or one JSON document.
#pragma once

#include <optional>
#include <string>

#include "cli/command.h"

namespace talvera {
struct CheckReport;
}

namespace talvera::cli {

Runner DefineCheck(CLI::App& app);

// The report as one JSON document (UTF-8), for tools.
std::string CheckReportJson(const CheckReport& report, const std::string& script,
                            const std::optional<std::string>& settings);

}  // namespace talvera::cli
