// talvera-cli: the command-line front end.
#pragma once

namespace talvera::cli {

int Main(int argc, char** argv);

}  // namespace talvera::cli
