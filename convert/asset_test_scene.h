// A run with an input folder and a project folder in a temporary folder, for the tests of
// the asset stages.
#pragma once

#include <string>
#include <vector>

#include "convert/conversion_run.h"
#include "testsupport/test_support.h"

namespace talvera {

struct AssetScene {
    AssetScene() : run(host, clock, temp.Text()) {
        run.inputFolder = temp.Text() + "in" + Separator();
        host.settings.projectFolder = temp.Text() + "project";
        fs::create_directories(temp.Path() / "in");
        for (const char* folder : {"bgimage", "fgimage", "bgm", "sound"}) {
            fs::create_directories(temp.Path() / "project" / folder);
        }
    }

    // A file of the input folder; name is UTF-8 with "\" for a subfolder.
    fs::path InputFile(const std::string& name) const {
        return ScriptFilePath(run.inputFolder, testing::Sj(name));
    }
    void WriteInput(const std::string& name, const std::string& contents = "data") const {
        testing::WriteFile(InputFile(name), contents);
    }
    void CopyFixtureToInput(const std::string& fixture, const std::string& name) const {
        testing::WriteFile(InputFile(name),
                           testing::ReadFile(testing::TestDataFolder() / "assets" / fixture));
    }
    // A file of the project; relative is UTF-8 with "/" between folders.
    fs::path ProjectFile(const std::string& relative) const {
        return ToFsPath(host.settings.projectFolder) / ToFsPath(testing::Sj(relative));
    }
    // The error log cut into its CR LF lines.
    std::vector<std::string> ErrorLogLines() const {
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end; (end = host.errorLog.find("\r\n", start)) != std::string::npos;
             start = end + 2) {
            lines.push_back(host.errorLog.substr(start, end - start));
        }
        if (start != host.errorLog.size())
            lines.push_back(host.errorLog.substr(start));
        return lines;
    }
    std::string SizeReport(const std::string& shownPath) const {
        return testing::Sj("グラフィック読込(.GraphLoad)にサイズ640×480以外の画像(") + shownPath +
               testing::Sj(")が使用されました。");
    }

    testing::TempFolder temp;
    testing::RecordingHost host;
    testing::RecordingClock clock;
    ConversionRun run;
};

}  // namespace talvera
