#include "cli/cli_host.h"

#include <iostream>

#include "cli/terminal.h"

namespace talvera::cli {

void CliHost::SetStatus(const std::string& text) {
    if (!text.empty())
        PrintLine(stderr, text);
}

bool CliHost::AskYesNo(const std::string& text) {
    PrintLine(stderr, text);
    if (answer_ != Answer::Ask) {
        PrintNote(stderr, answer_ == Answer::Yes ? "answered yes (--yes)" : "answered no (--no)");
        return answer_ == Answer::Yes;
    }
    if (!StandardInputIsTerminal()) {
        PrintNote(stderr, "answered no (standard input is not a terminal; use --yes or --no)");
        return false;
    }
    std::fputs("[y/N] ", stderr);
    std::fflush(stderr);
    std::string reply;
    std::getline(std::cin, reply);
    return reply == "y" || reply == "Y" || reply == "yes" || reply == "Yes";
}

void CliHost::ShowMessage(const std::string& text) {
    PrintLine(stdout, text);
}

void CliHost::ReportUnopenedFile(const std::string& path) {
    PrintNote(stderr, "stopped: cannot open " + path);
}

}  // namespace talvera::cli
