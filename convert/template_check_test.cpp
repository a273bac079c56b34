// Checks of the project template, the header and footer files and a whole converted
// scenario that need no engine: every tag is a KAG tag or a macro of the template, every
// macro attribute is one the macro reads, every rule has its rule image, every storage and
// jump target exists, and the pictures have the size and shape the engine needs.
#include <png.h>

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

#include "base/script_line.h"
#include "base/text_file.h"
#include "convert/conversion_job.h"
#include "engine/kag_tag_reader.h"
#include "settings/scan.h"
#include "testsupport/test_support.h"
#include "translate/conventions.h"

namespace talvera {
namespace {

using testing::ProgramFolderOfBuild;
using testing::Sj;
using testing::TempFolder;
using testing::TestDataFolder;
using testing::U;
using testing::WriteFile;

fs::path TemplateFolder() {
    return ProgramFolderOfBuild() / "template";
}

std::vector<std::string> LinesOf(const fs::path& file) {
    std::vector<std::string> lines;
    EXPECT_TRUE(ReadAllLines(file, lines)) << file;
    return lines;
}

// The lines of a header or footer file that reach the scenario as they are (placeholder
// markers are the converter's).
std::vector<std::string> KagLinesOf(const fs::path& file) {
    std::vector<std::string> lines = LinesOf(file);
    for (std::string& line : lines) {
        // The marker line is blanked and not erased, so the lines after it keep their positions in
        // the list, which reported line numbers rest on.
        if (GetToken(line, 0).rfind("..", 0) == 0)
            line.clear();
    }
    return lines;
}

// The file holds one tag name per line and is read on the first call only. Names are compared
// whole, so a space left at the end of a line would hide that tag from the lookup.
const std::set<std::string>& BuiltinTags() {
    static const std::set<std::string> tags = [] {
        std::set<std::string> names;
        for (const std::string& line :
             LinesOf(TestDataFolder() / "template" / "kag_builtin_tags.txt")) {
            if (!line.empty())
                names.insert(line);
        }
        return names;
    }();
    return tags;
}

// The macro file is read on the first call, and later calls return the same map. Check relies on
// that when it compares an iterator from one call with end() from another.
const std::map<std::string, KagMacro>& TemplateMacros() {
    static const std::map<std::string, KagMacro> macros =
        ReadKagScenario(LinesOf(TemplateFolder() / "scenario" / "talvera_macro.ks")).macros;
    return macros;
}

// In KAG a value beginning with & is a TJS expression and one beginning with % is a macro
// argument. What they name is known only while the game runs, so the checks below pass over them.
bool IsComputed(const std::string& value) {
    return !value.empty() && (value[0] == '&' || value[0] == '%');
}

// A storage as the engine finds it: directly in the folder or one of its subfolders, with
// or without its extension.
bool StorageExists(const fs::path& folder, const std::string& name) {
    const fs::path wanted = ToFsPath(name);
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        const fs::path file = entry.path().filename();
        // A wanted "room" matches room.png through its stem, while "room.png" matches only that
        // very name. Just the last part of each path is compared, so a name that includes a folder
        // finds nothing.
        if (file == wanted || (!wanted.has_extension() && file.stem() == wanted))
            return true;
    }
    return false;
}

// What is wrong with the tags of a scenario; storages are looked up in storageFolder.
class TagChecker {
  public:
    TagChecker(const KagScenario& scenario, fs::path storageFolder)
        : scenario_(scenario), storageFolder_(std::move(storageFolder)) {}

    // The problems add up in the object, so a second call would return those of the first as well;
    // ProblemsOf makes a new checker for each scenario.
    std::vector<std::string> Problems(const std::vector<KagTag>& tags) {
        for (const KagTag& tag : tags)
            Check(tag);
        return problems_;
    }

  private:
    // Held by reference: the scenario must outlive the checker, and a temporary must not be passed
    // to the constructor.
    const KagScenario& scenario_;
    fs::path storageFolder_;
    std::vector<std::string> problems_;

    void Report(const KagTag& tag, const std::string& what) {
        problems_.push_back("line " + std::to_string(tag.line) + " [" + U(tag.name) + "]: " + what);
    }

    void Check(const KagTag& tag) {
        // Macros are looked up before the built-in tags, and only they have their attributes
        // checked by name. The rule, storage and target checks run in every case, even for a tag
        // that is neither.
        const auto macro = TemplateMacros().find(tag.name);
        if (macro != TemplateMacros().end()) {
            CheckMacroAttributes(tag, macro->second);
        } else if (BuiltinTags().count(tag.name) == 0) {
            Report(tag, "neither a KAG tag nor a macro of the template");
        }
        CheckRule(tag);
        CheckStorage(tag, "storage");
        CheckStorage(tag, "filename");
        CheckTarget(tag);
    }

    void CheckMacroAttributes(const KagTag& tag, const KagMacro& macro) {
        for (const auto& [name, value] : tag.attributes) {
            // KAG itself evaluates cond, on a macro as on any tag, so the macro body need not read
            // it.
            if (name != "cond" && macro.arguments.count(name) == 0) {
                Report(tag, "the macro ignores " + U(name));
            }
        }
    }

    void CheckRule(const KagTag& tag) {
        const std::string rule = tag.Value("rule");
        // BLEND1 and NONE1 are accepted without a rule image. Any other name, such as BLIND1, must
        // be rule/BLIND1.png in the template folder, also when the scenario checked belongs to a
        // converted project.
        if (!tag.Has("rule") || IsComputed(rule) || rule == "BLEND1" || rule == "NONE1")
            return;
        if (!fs::exists(TemplateFolder() / "rule" / (rule + ".png"))) {
            Report(tag, "no rule image " + U(rule));
        }
    }

    void CheckStorage(const KagTag& tag, const std::string& attribute) {
        const std::string name = tag.Value(attribute);
        if (!tag.Has(attribute) || IsComputed(name))
            return;
        // CD music names a track, not a file.
        if (tag.name == "playbgm" && !ToFsPath(name).has_extension())
            return;
        // The converter writes the main scenario into every project.
        if (name == "first.ks")
            return;
        // The folder is the caller's choice: the template for the template's own scenarios, the
        // finished project for converted ones, where the user's pictures and sounds must have
        // arrived too.
        if (!StorageExists(storageFolder_, name))
            Report(tag, "missing storage " + U(name));
    }

    void CheckTarget(const KagTag& tag) {
        const std::string target = tag.Value("target");
        if (!tag.Has("target") || IsComputed(target) || target.empty() || target[0] != '*')
            return;
        const std::string label = target.substr(1);
        // With a storage the label is sought in that file of the template's scenario folder, and a
        // file that is not there is left to CheckStorage to report. Without one the jump stays in
        // the scenario being checked, so "*start" needs its label "start".
        if (tag.Has("storage")) {
            const fs::path file = TemplateFolder() / "scenario" / ToFsPath(tag.Value("storage"));
            if (fs::exists(file) && ReadKagScenario(LinesOf(file)).labels.count(label) == 0) {
                Report(tag, "no label " + U(target) + " in " + U(tag.Value("storage")));
            }
        } else if (scenario_.labels.count(label) == 0) {
            Report(tag, "no label " + U(target));
        }
    }
};

// Returns an empty list when nothing is wrong. The reader keeps the tags inside macro definitions
// apart from the others, so they are appended here to be checked alike, and the reader's own
// errors come last.
std::vector<std::string> ProblemsOf(const std::vector<std::string>& lines,
                                    const fs::path& storageFolder) {
    const KagScenario scenario = ReadKagScenario(lines);
    std::vector<KagTag> tags = scenario.tags;
    for (const auto& [name, macro] : scenario.macros) {
        tags.insert(tags.end(), macro.body.begin(), macro.body.end());
    }
    std::vector<std::string> problems = TagChecker(scenario, storageFolder).Problems(tags);
    problems.insert(problems.end(), scenario.errors.begin(), scenario.errors.end());
    return problems;
}

TEST(TemplateCheck, TemplateScenariosAndHeaderFilesAskOnlyForWhatTheTemplateHas) {
    const fs::path system = ProgramFolderOfBuild() / "system";
    // The header and the footer frame one scenario, so they are read as one.
    std::vector<std::string> frame = KagLinesOf(system / "hed0.sys");
    const std::vector<std::string> footer = KagLinesOf(system / "hed1.sys");
    // Checked on its own because the joined frame below would still be non-empty through the
    // header if the footer had no lines.
    EXPECT_FALSE(footer.empty());
    frame.insert(frame.end(), footer.begin(), footer.end());
    const std::pair<const char*, std::vector<std::string>> files[] = {
        {"talvera_macro.ks", LinesOf(TemplateFolder() / "scenario" / "talvera_macro.ks")},
        {"about.ks", LinesOf(TemplateFolder() / "scenario" / "about.ks")},
        {"hed0.sys + hed1.sys", frame},
    };
    for (const auto& [name, lines] : files) {
        EXPECT_FALSE(lines.empty()) << name;
        EXPECT_EQ(ProblemsOf(lines, TemplateFolder()), std::vector<std::string>{}) << name;
    }
}

TEST(TemplateCheck, DefinesEveryMacroTheConverterWrites) {
    for (const char* name : {"graphload", "gl_crossfade", "graphfill", "gf_crossfade", "charset",
                             "ch_crossfade", "chardel", "charclr", "link2", "selectidx", "endlink2",
                             "endselect", "cmsave", "cm2", "select", "psave"}) {
        EXPECT_EQ(TemplateMacros().count(name), 1u) << name;
        // A macro takes the place of a built-in tag of the same name, so a name found in both
        // lists would change what that tag does throughout the game.
        EXPECT_EQ(BuiltinTags().count(name), 0u) << name << " would replace a KAG tag";
    }
    EXPECT_EQ(TemplateMacros().count("hr"), 0u);
}

TEST(TemplateCheck, ConfigHoldsEveryKeyLineOnceAndWhatTheEngineNeeds) {
    const std::vector<std::string> lines = LinesOf(TemplateFolder() / "system" / "Config.tjs");
    // Counts the lines whose first token is exactly the given text. RewriteConfigLine picks its
    // lines by the same token, so a missing key would leave its setting unwritten and a doubled
    // one would be written twice.
    const auto count = [&](const std::string& token) {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return GetToken(line, 0) == token; });
    };
    for (const char* key : {";System.title",
                            ";numBookMarks",
                            ";defaultLineSpacing",
                            ";defaultFontSize",
                            ";userFace",
                            ";defaultChColor",
                            ";defaultShadowColor",
                            ";defaultEdgeColor",
                            ";defaultShadow",
                            ";defaultEdge",
                            ";defaultLinkColor",
                            ";defaultBold",
                            ";chSpeeds.fast",
                            ";chSpeeds.normal",
                            ";chSpeeds.slow",
                            ";global.config_version",
                            ";global.ignoreCR",
                            ";ml",
                            ";mt",
                            ";mw",
                            ";mh",
                            ";numCharacterLayers",
                            ";scPositionX.center",
                            ";scWidth",
                            ";scHeight"}) {
        EXPECT_EQ(count(key), 1) << key;
    }
    // The music player's type exists only in the Kirikiri 2 system; a plain setting would stop
    // a game on the Kirikiri Z one (its player has no such member).
    EXPECT_EQ(count(";type"), 0);
    EXPECT_EQ(count("if(typeof"), 2);
    // The count and the loop below work together: five names are sought, so an added function
    // fails the count and a renamed one fails the search. The search compares whole lines, so
    // nothing may follow the parentheses.
    EXPECT_EQ(count("function"), 5);
    for (const char* function :
         {"KAGWindow_config()", "Menu_visible_config()", "MessageLayer_config()", "BGM_config()",
          "HistoryLayer_config()"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), std::string("function ") + function),
                  lines.end())
            << function;
    }
}

// A PNG read back as 8-bit pixels of the given format.
struct ReadPicture {
    // Both stay 0 when the file could not be read, so a test that checks the size also notices a
    // failed read.
    int width = 0, height = 0;
    std::vector<png_byte> pixels;
};

ReadPicture ReadPng(const fs::path& file, png_uint_32 format) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ReadPicture picture;
    // Through the file layer, which opens a Japanese name on every platform.
    std::string bytes;
    if (!ReadWholeFile(file, bytes) ||
        !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return picture;
    // The format must be set before PNG_IMAGE_SIZE, which works out the buffer from it: 640x480
    // takes 307200 bytes in grey and three times that in RGB. libpng converts the pixels to this
    // format, whatever the file holds.
    image.format = format;
    picture.pixels.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) {
        picture.width = static_cast<int>(image.width);
        picture.height = static_cast<int>(image.height);
    }
    return picture;
}

bool IsGreyscale8(const fs::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const bool read = png_image_begin_read_from_file(&image, file.string().c_str()) != 0;
    // PNG_FORMAT_GRAY means no colour, no alpha and no 16-bit samples. Its value is 0, the same as
    // in the cleared structure, so without the test of read an unreadable file would pass as
    // greyscale.
    const bool grey = read && image.format == PNG_FORMAT_GRAY;
    png_image_free(&image);
    return grey;
}

TEST(TemplateCheck, RuleImagesAreScreenSizedGreyscaleAndRunTheirWay) {
    struct Point {
        int x, y;
    };
    struct RuleCase {
        std::string name;
        Point first;  // changes before
        Point later;
    };
    // The engine changes the darker pixels of a rule image first, so in each pair the first point
    // must be darker than the later one. The two BLIND1 pairs, rows 1 to 30 and 33 to 62, show
    // that the ramp starts again in the next strip; the CROSSLINE1 pairs run in opposite
    // directions.
    const RuleCase cases[] = {
        {"BLIND1", {320, 1}, {320, 30}},      {"BLIND1", {320, 33}, {320, 62}},
        {"BLIND2", {1, 240}, {30, 240}},      {"SHUTTER1", {0, 240}, {639, 240}},
        {"SHUTTER2", {639, 240}, {0, 240}},   {"SHUTTER3", {320, 0}, {320, 479}},
        {"SHUTTER4", {320, 479}, {320, 0}},   {"R-SUTTER1", {330, 10}, {630, 240}},
        {"R-SUTTER1", {630, 240}, {10, 240}}, {"R-SUTTER2", {310, 10}, {10, 240}},
        {"R-SUTTER2", {10, 240}, {630, 240}}, {"CAMERA1", {320, 240}, {0, 0}},
        {"CAMERA1", {320, 240}, {639, 479}},  {"WIND1", {0, 100}, {639, 100}},
        {"CROSSLINE1", {0, 4}, {639, 4}},     {"CROSSLINE1", {639, 20}, {0, 20}},
    };
    for (const RuleCase& c : cases) {
        const fs::path file = TemplateFolder() / "rule" / (c.name + ".png");
        // The file's own format is tested first, since ReadPng would turn a colour picture into
        // grey without a word.
        ASSERT_TRUE(IsGreyscale8(file)) << c.name;
        const ReadPicture rule = ReadPng(file, PNG_FORMAT_GRAY);
        ASSERT_EQ(rule.width, 640) << c.name;
        ASSERT_EQ(rule.height, 480) << c.name;
        // Rows follow each other without padding, so point (320, 30) is at 30 * 640 + 320 = 19520.
        // The size assertions above must stop the test first, or this would index outside the
        // pixels.
        const auto level = [&](Point p) { return rule.pixels[p.y * 640 + p.x]; };
        EXPECT_LT(level(c.first), level(c.later)) << c.name;
    }
    const ReadPicture puzzle = ReadPng(TemplateFolder() / "rule" / "PUZZLE1.png", PNG_FORMAT_GRAY);
    ASSERT_EQ(puzzle.pixels.size(), 640u * 480u);
    std::set<png_byte> pieceLevels;
    // Takes the middle of each 40-pixel square: 12 rows of 16 columns, 192 samples in all, of
    // which more than 150 must differ in level.
    for (int y = 20; y < 480; y += 40) {
        for (int x = 20; x < 640; x += 40)
            pieceLevels.insert(puzzle.pixels[y * 640 + x]);
    }
    EXPECT_GT(pieceLevels.size(), 150u);  // pieces turn one after another, not together
    // The opposite corners of the first square, (0, 0) and (39, 39), have one level, so the piece
    // turns as a whole.
    EXPECT_EQ(puzzle.pixels[0], puzzle.pixels[39 * 640 + 39]);
}

TEST(TemplateCheck, EveryAcceptedRuleHasAnImageOrIsACrossFade) {
    for (std::string_view rule : AcceptedRuleNames()) {
        // The same two names that CheckRule lets through; a name added to the accepted list needs
        // its image in the template.
        if (rule == "BLEND1" || rule == "NONE1")
            continue;
        EXPECT_TRUE(fs::exists(TemplateFolder() / "rule" / (std::string(rule) + ".png"))) << rule;
    }
}

TEST(TemplateCheck, LayerPicturesGlyphsAndTheEndingBackground) {
    const ReadPicture clear =
        ReadPng(TemplateFolder() / "fgimage" / fs::path(u8"Talvera透明.png"), PNG_FORMAT_RGBA);
    // Without this a failed read would leave no pixels and the loop would pass. The loop starts at
    // 3 and steps by 4 to visit just the alpha byte of each RGBA pixel.
    ASSERT_GT(clear.width, 0);
    for (std::size_t i = 3; i < clear.pixels.size(); i += 4)
        ASSERT_EQ(clear.pixels[i], 0) << i;

    const ReadPicture black = ReadPng(TemplateFolder() / "bgimage" / "BLEND1.png", PNG_FORMAT_RGB);
    EXPECT_EQ(black.width, 640);
    EXPECT_EQ(black.height, 480);
    // Each of the three colour bytes of every pixel must be 0. An empty list would satisfy this
    // too, which the two size checks above rule out.
    EXPECT_EQ(std::count(black.pixels.begin(), black.pixels.end(), 0),
              static_cast<std::ptrdiff_t>(black.pixels.size()));

    for (const char* glyph : {"LineBreak.png", "PageBreak.png"}) {
        const ReadPicture picture = ReadPng(TemplateFolder() / "system" / glyph, PNG_FORMAT_RGBA);
        EXPECT_EQ(picture.width, 24) << glyph;
        std::size_t opaque = 0;
        for (std::size_t i = 3; i < picture.pixels.size(); i += 4)
            opaque += picture.pixels[i] == 255;
        // The bounds are 41 to 287 fully opaque pixels, where 288 is half of a 24x24 cell: enough
        // for a visible sign, too few for a filled block.
        EXPECT_GT(opaque, 40u) << glyph;
        EXPECT_LT(opaque, 24u * 24u / 2) << glyph;
    }
}

// Keeps the user's own template folder out of a test run.
class NoUserTemplate {
  public:
    // The variable belongs to the whole process, so the object must live until the conversion has
    // ended. The destructor empties it and does not bring back an earlier value.
    explicit NoUserTemplate(const fs::path& nowhere) { Set(nowhere.string().c_str()); }
    ~NoUserTemplate() { Set(""); }

  private:
    static void Set(const char* value) {
#ifdef _WIN32
        _putenv_s("TALVERA_USER_TEMPLATE", value);
#else
        setenv("TALVERA_USER_TEMPLATE", value, 1);
#endif
    }
};

// Converts the script that uses every command and marker through the whole pipeline.
// This needs every stage of the converter in place.
TEST(TemplateCheck, EveryCommandConvertsIntoAScenarioTheTemplateCanPlay) {
    TempFolder temp;
    const NoUserTemplate noUserTemplate(temp.Path() / "no-user-template");
    const fs::path input = temp.Path() / "in";
    std::string script;
    ASSERT_TRUE(ReadWholeFile(TestDataFolder() / "template" / "every_command.txt", script));
    WriteFile(input / "every_command.txt", Sj(script));
    // Only the names matter: the files must exist to be copied, and the storage check later looks
    // for them in the project. Their content is no real picture or sound.
    for (const char* asset :
         {"bg/room.png", "room2.png", "alice.png", "bob.bmp", "door.wav", "town.mid", "theme.ogg",
          "logo.png", "logo.wav", "title.png", "title.wav"}) {
        WriteFile(input / asset, "dummy");
    }
    fs::create_directories(temp.Path() / "out");

    testing::RecordingHost host;
    testing::RecordingClock clock;
    // A reference into the host, so what is set here, and the start item that Scan fills in below,
    // is what the job works with.
    ConversionSettings& s = host.settings;
    const std::string inputFolder = FromFsPath(input) + Separator();
    s.inputPath = inputFolder + "every_command.txt";
    s.inputFileName = "every_command.txt";
    s.outputFolder = FromFsPath(temp.Path() / "out");
    s.title = "Every command";
    s.logoImage = inputFolder + "logo.png";
    s.logoSound = inputFolder + "logo.wav";
    s.titleImage = inputFolder + "title.png";
    s.titleSound = inputFolder + "title.wav";
    ASSERT_TRUE(Scan(s.inputPath, host.inventory, s.startItem, [](const std::string&) {}));
    ConversionJob job(host, FromFsPath(ProgramFolderOfBuild()) + Separator(), clock);
    // An assertion, because everything below reads files that only a completed run has written.
    ASSERT_EQ(job.Run(), JobOutcome::Completed);

    const fs::path project = temp.Path() / "out" / "every_command_kr";
    const std::vector<std::string> firstKs = LinesOf(project / "scenario" / "first.ks");
    // Storages are sought in the finished project, while the macros known to the checker still
    // come from the template.
    EXPECT_EQ(ProblemsOf(firstKs, project), std::vector<std::string>{});
    // The header's title label, the items and the footer are all there.
    const KagScenario scenario = ReadKagScenario(firstKs);
    for (const char* label :
         {"TalveraＳＴＡＲＴ", "始まり", "右の道", "左の道", "終わり", "続き"}) {
        EXPECT_EQ(scenario.labels.count(Sj(label)), 1u) << label;
    }
    EXPECT_EQ(ProblemsOf(LinesOf(project / "scenario" / "about.ks"), project),
              std::vector<std::string>{});
}

}  // namespace
}  // namespace talvera
