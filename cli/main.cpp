#include "cli/cli.h"

int main(int argc, char** argv) { return talvera::cli::Main(argc, argv); }
