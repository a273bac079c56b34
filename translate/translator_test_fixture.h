// What the translator tests share: a sink that keeps the lines written, a context built
// over settings, inventory and state that each test may change before it translates, and
// one case type with its runner. Lines reach their translators as the scenario translation
// hands them on: through the command row of their command word.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "base/script_line.h"
#include "testsupport/test_support.h"
#include "translate/command_table.h"
#include "translate/translation_context.h"

namespace talvera::testing {

class RecordingSink : public LineSink {
  public:
    std::vector<std::string> lines;
    void WriteLine(std::string_view text) override { lines.emplace_back(text); }
};

struct TranslatorFixture {
    ConversionSettings settings;
    ScriptInventory inventory;
    TranslationState state;
    RecordingSink sink;
    TranslationContext context{settings, inventory, std::string(), 0, state, sink, {}};
};

using FixtureStep = std::function<void(TranslatorFixture&)>;

// Lines translated one after another on a fresh fixture, and the lines they write. Each
// failure names its case.
struct TranslatorCase {
    std::string name;
    FixtureStep configure;              // before the first line; may be empty
    std::vector<std::string> lines;     // code page 932
    std::vector<std::string> expected;  // every line written, code page 932
    FixtureStep check = {};             // what else the lines must leave behind; may be empty
};

// Hands the line to the translator of its command word, as the scenario translation does.
inline void TranslateLine(TranslatorFixture& fixture, std::string_view line) {
    const CommandRow* row = FindCommandRow(CommandWord(line));
    ASSERT_NE(row, nullptr) << "no command row takes the line " << U(line);
    TranslatorOf(row->id)(line, fixture.context);
}

// Translates the lines in order and gives every line written.
inline std::vector<std::string> Translate(TranslatorFixture& fixture,
                                          const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        TranslateLine(fixture, line);
    return fixture.sink.lines;
}

// Runs each case on a fresh fixture; prepare, when given, readies every fixture first.
inline void RunTranslatorCases(std::span<const TranslatorCase> cases,
                               const FixtureStep& prepare = {}) {
    for (const TranslatorCase& c : cases) {
        SCOPED_TRACE("case \"" + c.name + "\"");
        TranslatorFixture fixture;
        if (prepare)
            prepare(fixture);
        if (c.configure)
            c.configure(fixture);
        EXPECT_EQ(Translate(fixture, c.lines), c.expected);
        if (c.check)
            c.check(fixture);
    }
}

}  // namespace talvera::testing
