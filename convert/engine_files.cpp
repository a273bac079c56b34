/*
 * Rewrites Config.tjs line by line and writes about.ks afresh, both from the run's settings. An
 * open or a Close that fails goes to StopQuietly with the file concerned, and the stage returns
 * Stopped.
 */
#include "convert/engine_files.h"

#include "base/cp932.h"
#include "base/script_line.h"
#include "base/text_file.h"
#include "engine/about_scenario.h"
#include "engine/engine_config.h"

namespace talvera {

StageOutcome RewriteEngineConfig(ConversionRun& run) {
    const fs::path config = run.ProjectFile("system/Config.tjs");
    const fs::path workingCopy = run.ConfigScratchPath();
    // The template's lines are read from a copy while Config.tjs itself is rewritten.
    if (!CopyFileOver(config, workingCopy))
        return run.StopQuietly(config);
    // The working copy is opened first, so that a failure leaves Config.tjs as it was.
    LineReader reader(workingCopy);
    if (!reader.IsOpen())
        return run.StopQuietly(workingCopy);
    LineWriter writer(config);
    if (!writer.IsOpen())
        return run.StopQuietly(config);
    std::string line;
    while (reader.Next(line)) {
        // The first token serves twice: its start is shown in the status, and the whole of it goes
        // to RewriteConfigLine along with the line. An empty line gives an empty token, which
        // substr accepts.
        const std::string token = GetToken(line, 0);
        run.host.SetStatus(SJIS("吉里吉里のコンフィグファイルの変換中です…。(") +
                           token.substr(0, kCommandWordLength) + "...)");
        writer.WriteLine(RewriteConfigLine(line, token, run.settings));
    }
    reader.Close();
    // Close is checked too, so a file that could not be finished does not count as written.
    if (!writer.Close())
        return run.StopQuietly(config);
    return StageOutcome::Continue;
}

StageOutcome WriteAboutScenario(ConversionRun& run) {
    const fs::path about = run.ProjectFile("scenario/about.ks");
    LineWriter writer(about);
    if (!writer.IsOpen())
        return run.StopQuietly(about);
    // Set only after the open succeeded, so a failed open never shows this text.
    run.host.SetStatus(SJIS("吉里吉里のバージョン情報ファイルの変換中です…。(about.ks...)"));
    for (const std::string& line : AboutScenarioLines(run.settings))
        writer.WriteLine(line);
    if (!writer.Close())
        return run.StopQuietly(about);
    return StageOutcome::Continue;
}

}  // namespace talvera
