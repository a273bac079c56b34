// What the commands that read a script share: the script as the form's input picker gives
// it, the --encoding option, and the scan.
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "base/file_system.h"
#include "cli/cli_host.h"
#include "settings/scan.h"

namespace talvera::cli {

// The script as the input picker would give it: its path and its bare file name.
void ChooseScript(ConversionSettings& settings, const std::string& utf8Script);

// Adds --encoding for the files named (UTF-8, "the script"); the name given lands in name
// ("auto" when not given).
void AddEncodingOption(CLI::App& app, std::string& name, const std::string& files);
TextEncoding EncodingNamed(const std::string& name);

// Scans the chosen script into the host's inventory, as the input picker does. Status texts
// go to the host.
ScanReport ScanScript(CliHost& host);

// What the reading of a file found (a UTF-8 script, an empty one, one without its first
// line, settings lines not applied), as warnings on stderr.
void PrintWarnings(const std::vector<std::string>& cp932Notes);

// Prints why a script could not be scanned; returns the exit status for that.
int ReportUnscannedScript(const ScanReport& report, const std::string& utf8Script);

}  // namespace talvera::cli
