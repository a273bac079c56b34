/*
 * Checks the tag reader at two levels: single lines through ReadKagTagsOfLine, and whole scenarios
 * with labels, macros, script blocks and errors through ReadKagScenario. Describe flattens tags
 * into one string, so a case states its result as text.
 */
#include "engine/kag_tag_reader.h"

#include <gtest/gtest.h>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::Sj;
using testing::U;

// Tags written as "name a=v b=w|name2" for comparison.
std::string Describe(const std::vector<KagTag>& tags) {
    std::string text;
    for (const KagTag& tag : tags) {
        if (!text.empty())
            text += "|";
        text += tag.name;
        // Attributes come out in the map's name order, not as written, so the expected texts list
        // bold before face and dx before layer.
        for (const auto& [name, value] : tag.attributes)
            text += " " + name + "=" + value;
    }
    return text;
}

TEST(KagTagReader, ReadsTagsOfALine) {
    struct LineCase {
        std::string line;
        bool ok;
        std::string tags;
    };
    const LineCase cases[] = {
        {"text only", true, ""},
        {"[r]", true, "r"},
        {"Hello[l][r]", true, "l|r"},
        {"[[not a tag]", true, ""},
        {"[font face = \"MS Gothic\" bold=true]", true, "font bold=true face=MS Gothic"},
        {"[jump target= *start]", true, "jump target=*start"},
        {"[trans children]", true, "trans children=true"},
        {"[eval exp='f.a = \"x\"']", true, "eval exp=f.a = \"x\""},
        {"[eval exp=\"a `\" b\"]", true, "eval exp=a \" b"},
        {"[IMAGE Storage=a]", true, "image storage=a"},
        {"[ch_crossfade layer=1 dx = 0 dy = 0 ]", true, "ch_crossfade dx=0 dy=0 layer=1"},
        {Sj("[link2 target= *右の道][selectidx]右へ[endlink2][r]"), true,
         Sj("link2 target=*右の道|selectidx|endlink2|r")},
        // The trail byte 0x5D of "ゾ" must not end a value early.
        {Sj("[eval exp=f.a=ゾ]"), true, Sj("eval exp=f.a=ゾ")},
        {"[unclosed", false, ""},
        {"[eval exp=\"open]", false, ""},
    };
    for (const LineCase& c : cases) {
        std::vector<KagTag> tags;
        EXPECT_EQ(ReadKagTagsOfLine(c.line, 1, tags), c.ok) << U(c.line);
        // On failure, tags may hold whatever was read before the error, so they are compared only
        // for lines that succeed.
        if (c.ok) {
            EXPECT_EQ(U(Describe(tags)), U(c.tags)) << U(c.line);
        }
    }
}

TEST(KagTagReader, ReadsLabelsMacrosAndCommandLines) {
    // The script line holds "[1, 2]", which would add a tag if the block were not skipped.
    const KagScenario scenario = ReadKagScenario({
        "; comment [notatag]",
        "*start|Caption",
        "\t@wait time=200",
        "[macro name=Show]",
        "[image storage=%file|none layer=%layer page=back cond=\"mp.when\"]",
        "[endmacro]",
        "[iscript]",
        "var x = [1, 2];",
        "[endscript]",
        "*plain",
        "[show file=a][s]",
    });
    EXPECT_TRUE(scenario.errors.empty());
    EXPECT_EQ(scenario.labels, (std::set<std::string>{"start", "plain"}));
    // The image tag is missing here because it belongs to the macro's body.
    EXPECT_EQ(Describe(scenario.tags), "wait time=200|show file=a|s");
    ASSERT_EQ(scenario.macros.count("show"), 1u);
    // These come from "%file|none", "%layer" and "mp.when"; the fixed value "back" adds none.
    EXPECT_EQ(scenario.macros.at("show").arguments,
              (std::set<std::string>{"file", "layer", "when"}));
    EXPECT_EQ(scenario.tags[1].line, 11);
}

TEST(KagTagReader, ReportsSyntaxErrorsAndLabelsInMacros) {
    const KagScenario scenario =
        ReadKagScenario({"[macro name=m]", "*inside", "[endmacro]", "[broken"});
    // The label inside the macro does not stop the reading: the error two lines further down is
    // still found.
    EXPECT_EQ(scenario.errors,
              (std::vector<std::string>{"line 2: label in a macro", "line 4: syntax error"}));
}

}  // namespace
}  // namespace talvera
