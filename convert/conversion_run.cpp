#include "convert/conversion_run.h"

#include "base/cp932.h"

namespace talvera {

// settings and inventory are references to what the host hands out, so a stage that changes them
// changes the host's own.
ConversionRun::ConversionRun(JobHost& host, Clock& clock, std::string programFolder)
    : host(host),
      clock(clock),
      settings(host.Settings()),
      inventory(host.Inventory()),
      programFolder(std::move(programFolder)) {}

void ConversionRun::LogConversionLine(std::string_view line) {
    host.AppendErrorLog(std::string(line) + "\r\n");
    errorLogTouched = true;
    ++findings.corrections;
}

void ConversionRun::AppendFindingsToErrorLog(std::string text, std::size_t errors,
                                             std::size_t warnings) {
    host.AppendErrorLog(std::move(text));
    errorLogTouched = true;
    findings.errors += errors;
    findings.warnings += warnings;
}

// The path is reported as UTF-8 bytes; u8string's characters are copied one by one into a plain
// string.
StageOutcome ConversionRun::StopQuietly(const fs::path& unopenedFile) {
    const std::u8string name = unopenedFile.u8string();
    host.ReportUnopenedFile(std::string(name.begin(), name.end()));
    host.SetRunning(false);
    host.SetStatus({});
    stoppedQuietly = true;
    return StageOutcome::Stopped;
}

// Leaves stoppedQuietly false, which tells this ending apart from StopQuietly.
StageOutcome ConversionRun::StopWithMessage(const std::string& message) {
    host.EndRun(message);
    return StageOutcome::Stopped;
}

fs::path ConversionRun::ProjectFile(std::string_view relative) const {
    // Names inside the project are written with "/"; on Windows they read "\" like the
    // rest of the path in a message.
    return (ToFsPath(settings.projectFolder) / ToFsPath(relative)).make_preferred();
}

fs::path ConversionRun::SystemFile(std::string_view name) const {
    return ToFsPath(programFolder) / "system" / ToFsPath(name);
}

NamedFiles& ConversionRun::NamedFilesOf(ScriptAsset asset) {
    if (!namedFiles)
        namedFiles = CollectNamedFiles(scriptLines, inputFolder);
    return (*namedFiles)[static_cast<std::size_t>(asset)];
}

TranslationContext ConversionRun::MakeTranslationContext(LineSink& output) {
    return TranslationContext{settings,    inventory, inputFolder, maximumLayerCount,
                              translation, output,    screenFiles};
}

}  // namespace talvera
