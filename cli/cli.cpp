#include "cli/cli.h"

namespace talvera::cli {

int Main(int, char**) { return 64; }

}  // namespace talvera::cli
