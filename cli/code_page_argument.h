// Arguments that the project or its messages hold as code page 932 text (the script's path,
// the output folder): refused when parsing, as a usage error, if code page 932 cannot hold
// them, so that nothing later has to fail on them.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace talvera::cli {

// A CLI11 check of a UTF-8 argument, naming what it is in its message.
CLI::Validator InCodePage932(const std::string& what);

}  // namespace talvera::cli
