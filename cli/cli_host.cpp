#include "cli/cli_host.h"

#include <algorithm>
#include <iostream>

#include "base/cp932.h"
#include "base/large_buffer.h"
#include "cli/conversion_stages.h"
#include "cli/terminal.h"
#include "cli/translate.h"

namespace talvera::cli {

CliHost::CliHost(Answer answer, Verbosity verbosity) : answer_(answer), verbosity_(verbosity) {
    if (verbosity_ == Verbosity::Normal && StandardErrorIsTerminal())
        progress_ = std::make_unique<ProgressLine>(stderr, TerminalColumns());
}

void CliHost::SetStatus(const std::string& text) {
    if (verbosity_ == Verbosity::Verbose) {
        if (!text.empty())
            PrintLine(stderr, text);
        return;
    }
    if (!progress_ || text.empty())
        return;
    // A text that belongs to no stage leaves stage_ as it was, so the line shows the new text at
    // the stage already reached.
    if (const std::optional<int> stage = StageOfStatus(text))
        stage_ = *stage;
    progress_->Show(stage_, kConversionStages, cp932::ToUtf8Lossy(text));
}

// The check's findings on a large script come as one text of many megabytes: the log grows as
// a string does, and its room is asked for in huge pages.
void CliHost::AppendErrorLog(const std::string& text) {
    if (errorLog_.capacity() < errorLog_.size() + text.size())
        ReserveLarge(errorLog_, std::max(errorLog_.size() + text.size(), 2 * errorLog_.capacity()));
    errorLog_ += text;
}

// The findings come last and are most of the log: the lines before them go in front of their
// text, which has room for them, instead of all of it being copied once more.
void CliHost::AppendErrorLog(std::string&& text) {
    if (text.size() <= errorLog_.size())
        return AppendErrorLog(static_cast<const std::string&>(text));
    text.insert(0, errorLog_);
    errorLog_ = std::move(text);
}

bool CliHost::AskYesNo(const std::string& text) {
    EndProgress();
    const bool asking = answer_ == Answer::Ask;
    // A question that waits for a person is shown even when quiet; one already answered by an
    // option is not.
    if (asking || verbosity_ != Verbosity::Quiet)
        PrintLine(stderr, text);
    if (!asking) {
        if (verbosity_ != Verbosity::Quiet) {
            PrintNote(stderr, answer_ == Answer::Yes ? Tr("answered yes (--yes)")
                                                     : Tr("answered no (--no)"));
        }
        return answer_ == Answer::Yes;
    }
    if (!StandardInputIsTerminal()) {
        PrintNote(stderr, Tr("answered no (standard input is not a terminal; use --yes or --no)"));
        return false;
    }
    std::fputs("[y/N] ", stderr);
    std::fflush(stderr);
    std::string reply;
    // At the end of input the reply stays empty, which counts as No, like anything but the four
    // spellings below.
    std::getline(std::cin, reply);
    return reply == "y" || reply == "Y" || reply == "yes" || reply == "Yes";
}

void CliHost::ReportUnopenedFile(const std::string& path) {
    EndProgress();
    PrintNote(stderr, Tr("stopped: cannot open {0}", {path}));
}

void CliHost::Warn(const std::string& utf8Text) {
    if (verbosity_ == Verbosity::Quiet)
        return;
    EndProgress();
    PrintNote(stderr, Tr("warning: {0}", {utf8Text}));
}

void CliHost::EndProgress() {
    if (progress_)
        progress_->Clear();
}

}  // namespace talvera::cli
