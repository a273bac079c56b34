// What the translator tests share: a sink that keeps the lines written and a context built
// over settings, inventory and state that each test may change before it translates.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// One line handed to one translator.
struct Step {
    Translator translate;
    std::string line;
};

// Translates the lines in order and gives every line written.
inline std::vector<std::string> Translate(TranslatorFixture& fixture,
                                          const std::vector<Step>& steps) {
    for (const Step& step : steps)
        step.translate(step.line, fixture.context);
    return fixture.sink.lines;
}

}  // namespace talvera::testing
