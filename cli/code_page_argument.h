// Arguments that the project or its messages hold as code page 932 text (the script's path,
// the output folder): refused when parsing, as a usage error, if code page 932 cannot hold
// them, so that nothing later has to fail on them.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "cli/translate.h"

namespace talvera::cli {

// A CLI11 check of a UTF-8 argument, naming what it is in its message.
CLI::Validator InCodePage932(const std::string& what);

// The SCRIPT argument of a command, checked as above (a std::string, or a std::optional of
// one where the script may be left out).
template <typename Script>
CLI::Option* AddScriptArgument(CLI::App& app, Script& script, const std::string& help) {
    return app.add_option("SCRIPT", script, help)->check(InCodePage932(Tr("the script path")));
}

}  // namespace talvera::cli
