// Stage 20: the project's scenario/about.ks, the game's version information box.
#include "convert/cp932.h"
#include "convert/text_file.h"
#include "engine/engine_files.h"
#include "engine/quiet_stop.h"
#include "engine/tjs_escape.h"

namespace talvera {

bool WriteAboutScenario(ConversionRun& run) {
    const fs::path about = run.ProjectFile("scenario/about.ks");
    LineWriter writer(about);
    if (!writer.IsOpen())
        return StoppedQuietly(run, about);
    run.host.SetStatus(SJIS("吉里吉里のバージョン情報ファイルの変換中です…。(about.ks...)"));
    writer.WriteLine(SJIS("@title name=\"バージョン情報\""));
    // The version text stands in a single-quoted TJS string inside a double-quoted tag
    // attribute, so it is escaped for both, TJS first.
    const std::string version = EscapeKagAttribute(EscapeTjsString(run.settings.versionText));
    writer.WriteLine("[eval exp=\"System.inform('" + version + SJIS("', 'バージョン情報')\"]"));
    if (!writer.Close())
        return StoppedQuietly(run, about);
    return true;
}

}  // namespace talvera
