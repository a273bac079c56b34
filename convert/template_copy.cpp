// Stage 6: the project template copied item by item into the new project folder.
#include "convert/template_copy.h"

#include <array>

#include "base/cp932.h"
#include "base/template_folder.h"

namespace talvera {

namespace {

struct TemplateItem {
    const char* name;
    const char* status;  // UTF-8
};

// One file and ten folders, in the order they are copied.
constexpr std::array<TemplateItem, 11> kTemplateItems = {{
    {"startup.tjs", "フォルダとファイルのコピー中です…。(startup.tjs)"},
    {"bgimage", "フォルダとファイルのコピー中です…。(bgimage)"},
    {"bgm", "フォルダとファイルのコピー中です…。(bgm)"},
    {"fgimage", "フォルダとファイルのコピー中です…。(fgimage)"},
    {"image", "フォルダとファイルのコピー中です…。(image)"},
    {"others", "フォルダとファイルのコピー中です…。(others)"},
    {"rule", "フォルダとファイルのコピー中です…。(rule)"},
    {"scenario", "フォルダとファイルのコピー中です…。(scenario)"},
    {"sound", "フォルダとファイルのコピー中です…。(sound)"},
    {"system", "フォルダとファイルのコピー中です…。(system)"},
    {"video", "フォルダとファイルのコピー中です…。(video)"},
}};

}  // namespace

StageOutcome CopyTemplate(ConversionRun& run) {
    const std::string templateFolder = TemplateFolderFor(run.programFolder);
    const fs::path projectFolder = ToFsPath(run.settings.projectFolder);
    for (const TemplateItem& item : kTemplateItems) {
        run.host.SetStatus(cp932::Literal(item.status));
        // A missing item stays missing; the stage that needs it stops the run later.
        CopyIntoFolder(ToFsPath(templateFolder + item.name), projectFolder);
    }
    return StageOutcome::Continue;
}

}  // namespace talvera
