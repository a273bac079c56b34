// The road of any script bytes through the pre-passes and the scenario translation (stages
// 15 to 18), the way a conversion takes them after the asset stages: the inventory is
// scanned from the script as the form does, header and footer files lie beside the program,
// and the translation writes a real "scenario/first.ks". Every stage must go on, and the
// scenario must start with its header comment.
#pragma once

#include <string>
#include <string_view>

#include "base/cp932.h"
#include "base/text_file.h"
#include "convert/conversion_run.h"
#include "convert/job_host.h"
#include "convert/pre_passes.h"
#include "convert/scenario_translation.h"
#include "fuzz/scratch_folder.h"
#include "settings/scan.h"
#include "talvera_version.h"

namespace talvera::fuzz {

class QuietHost final : public JobHost {
  public:
    ConversionSettings settings;
    ScriptInventory inventory;
    std::string errorLog;

    ConversionSettings& Settings() override { return settings; }
    ScriptInventory& Inventory() override { return inventory; }
    void SetStatus(const std::string&) override {}
    std::string ReadErrorLog() override { return errorLog; }
    void WriteErrorLog(const std::string& text) override { errorLog = text; }
    void AppendErrorLog(const std::string& text) override { errorLog += text; }
    bool AskYesNo(const std::string&) override { return true; }
    void ShowMessage(const std::string&) override {}
};

class NoWaits final : public Clock {
  public:
    void Sleep(int) override {}
};

// The program, input and project folders of the scratch folder, laid out once.
struct TranslationFolders {
    fs::path program = Scratch().Path() / "program";
    fs::path input = Scratch().Path() / "input";
    fs::path project = Scratch().Path() / "project";
    fs::path work = Scratch().Path() / "work";

    TranslationFolders() {
        for (const fs::path& folder : {program / "system", input, project / "scenario", work}) {
            fs::create_directories(folder);
        }
        WriteLines(program / "system" / "hed0.sys",
                   {";header", "..talvera_font", "..talvera_ini_a", "..talvera_lay1",
                    "..talvera_logo", "..talvera_title", cp932::Literal("*TalveraＳＴＡＲＴ")});
        WriteLines(program / "system" / "hed1.sys",
                   {"..talvera_siori", "..talvera_ini_b", "..talvera_lay2", "[s]"});
    }

    static void WriteLines(const fs::path& file, std::initializer_list<std::string> lines) {
        LineWriter writer(file);
        for (const std::string& line : lines)
            writer.WriteLine(line);
        writer.Close();
    }
};

inline const TranslationFolders& Folders() {
    static const TranslationFolders folders;
    return folders;
}

inline bool StartsWithHeaderComment(const fs::path& scenario) {
    LineReader reader(scenario);
    std::string first;
    return reader.Next(first) && first == cp932::Literal(";このシナリオファイルは") +
                                              "Talvera version " + std::string(kTalveraVersion) +
                                              cp932::Literal("にて生成されました。");
}

inline bool CheckTranslation(std::string_view script) {
    const TranslationFolders& folders = Folders();
    const fs::path scriptPath = ScratchFile("input/script.txt", script);
    QuietHost host;
    host.settings.inputPath = FromFsPath(scriptPath);
    host.settings.inputFileName = "script.txt";
    host.settings.projectFolder = FromFsPath(folders.project);
    // Both ways of giving characters their layers get their share of the inputs.
    host.settings.bindLayers = !script.empty() && (script[0] & 1) != 0;
    Scan(host.settings.inputPath, host.inventory, host.settings.startItem,
         [](const std::string&) {});

    NoWaits clock;
    ConversionRun run(host, clock, FromFsPath(folders.program) + Separator());
    run.workFolder = folders.work;
    run.inputFolder = FromFsPath(folders.input) + Separator();
    run.scriptLines = HeldLines::OfText(std::string(script));
    for (auto stage : {TagPageBreaks, PlaceChoiceWaits, FindLayerMaximum, TranslateScenario}) {
        if (stage(run) != StageOutcome::Continue)
            return false;
    }
    const bool logEndsLines = host.errorLog.empty() || host.errorLog.ends_with("\r\n");
    return logEndsLines && StartsWithHeaderComment(folders.project / "scenario" / "first.ks");
}

}  // namespace talvera::fuzz
