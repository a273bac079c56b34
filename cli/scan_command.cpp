// talvera-cli scan: the inventory of a script, as the form's lists show it.
#include "cli/scan_command.h"

#include <memory>
#include <string>

#include "base/cp932.h"
#include "cli/code_page_argument.h"
#include "cli/script_input.h"
#include "cli/terminal.h"
#include "cli/translate.h"

namespace talvera::cli {

namespace {

struct ScanOptions {
    std::string script;
    std::string encoding = "auto";
};

// The tab depends on the line having text, not on the position of the field, so the first field
// must not be empty. The callers start with a fixed word, and an empty field after it keeps its
// place: "item", "", "x" becomes item, two tabs, x.
std::string ScanLine(std::initializer_list<std::string> fields) {
    std::string line;
    for (const std::string& field : fields) {
        if (!line.empty())
            line += '\t';
        line += field;
    }
    return line;
}

// PrintLine takes code page 932 and turns it into UTF-8, which is why the literals here go through
// SJIS.
void PrintInventory(const ScriptInventory& inventory) {
    for (const CharacterEntry& entry : inventory.Characters()) {
        PrintLine(stdout, ScanLine({"character", entry.name, std::to_string(entry.layer)}));
    }
    for (const CounterEntry& entry : inventory.Counters()) {
        PrintLine(stdout, ScanLine({"counter", entry.name, entry.variableName,
                                    std::to_string(entry.initialValue),
                                    entry.carryOver ? SJIS("する") : SJIS("しない")}));
    }
    for (const ItemEntry& entry : inventory.Items()) {
        PrintLine(stdout, ScanLine({"item", entry.name, entry.label}));
    }
}

}  // namespace

Runner DefineScan(CLI::App& app) {
    // The options are read when the runner is called, after this function has returned. They live
    // on the heap, and the runner's copy of the pointer keeps them alive.
    auto options = std::make_shared<ScanOptions>();
    app.description(
        Tr("Print the inventory of SCRIPT, one tab-separated line per entry in table order:\n"
           "  character NAME LAYER\n"
           "  counter NAME VARIABLE INITIAL する|しない\n"
           "  item NAME LABEL"));
    AddScriptArgument(app, options->script, Tr("the script"))->required();
    AddEncodingOption(app, options->encoding, Tr("the script"));
    return [options] {
        CliHost host(Answer::No, Verbosity::Quiet);
        // The encoding and the path have to be in the settings before ScanScript, which takes both
        // from there.
        host.Settings().inputEncoding = EncodingNamed(options->encoding);
        ChooseScript(host.Settings(), options->script);
        const ScanReport report = ScanScript(host);
        // Printed before the outcome is checked, so the notes of a failed scan are shown as well.
        // They go to stderr and leave stdout to the inventory.
        PrintWarnings(report.notes);
        if (!report.scanned)
            return ReportUnscannedScript(report, options->script);
        PrintInventory(host.Inventory());
        return kExitCompleted;
    };
}

}  // namespace talvera::cli
