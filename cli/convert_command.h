// talvera-cli convert: one conversion, as the form's convert button runs it.
#pragma once

#include "cli/command.h"

namespace talvera::cli {

Runner DefineConvert(CLI::App& app);

}  // namespace talvera::cli
