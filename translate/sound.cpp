// The sound family: three kinds of music and the sound effects mapped onto the engine's one
// music player and its sound-effect buffers (wave music on buffer 0, looping; effects on
// buffer 1, skipped while the player skips fast).
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "base/script_line.h"
#include "translate/conventions.h"
#include "translate/translators.h"

namespace talvera {
namespace {

// How one sound command is written. {file} is the storage name of argument 1, {time} the
// time argument as a number for the engine. A command with a fade form uses it only when its
// time argument is given; a command without one always writes its form.
struct SoundCommand {
    std::string_view command;
    int timeArgument;  // 0: the command takes no time
    std::string_view form;
    std::string_view fadeForm;
};

constexpr std::array<SoundCommand, 10> kSoundCommands{{
    {".SoundPlay", 0, "[playse buf=1 cond=\"kag.skipMode<=1\" storage=\"{file}\"]", {}},
    {".SoundStop", 0, "[stopse buf=1]", {}},
    {".MidiPlay", 2, "[stopbgm][wb][playbgm storage=\"{file}\"]",
     "[fadeinbgm storage=\"{file}\" time={time}]"},
    {".MidiStop", 0, "[stopbgm]", {}},
    {".MidiFadeout", 1, "[fadeoutbgm time={time}]", {}},
    {".CDPlay", 0, "[playbgm storage=\"{file}\"]", {}},
    {".CDStop", 0, "[stopbgm]", {}},
    {".BGMPlay", 2, "[stopse buf=0][playse buf=0 storage=\"{file}\" loop=true]",
     "[fadeinse buf=0 storage=\"{file}\" time={time} loop=true]"},
    {".BGMStop", 0, "[stopse buf=0]", {}},
    {".BGMFadeout", 1, "[fadeoutse buf=0 time={time}]", {}},
}};

// The time argument for the engine. A fade-out without a time would write an empty "time=",
// which the engine refuses (the music would never fade): it takes the standard fade time.
std::string TimeOf(const SoundCommand& row, std::string_view line, TranslationContext& context) {
    if (row.timeArgument == 0)
        return {};
    std::string time = NumberArgument(line, row.timeArgument);
    if (time.empty() && row.fadeForm.empty())
        time = StandardFade(context.settings).time;
    return time;
}

void WriteSoundLine(const SoundCommand& row, std::string_view line, TranslationContext& context) {
    const std::string time = TimeOf(row, line, context);
    const std::string_view form =
        (!row.fadeForm.empty() && !time.empty()) ? row.fadeForm : row.form;
    context.output.WriteLine(fmt::format(fmt::runtime(form),
                                         fmt::arg("file", StorageName(Argument(line, 1))),
                                         fmt::arg("time", time)));
}

}  // namespace

void TranslateSound(std::string_view line, TranslationContext& context) {
    const std::string_view word = CommandWord(line);
    const auto row =
        std::find_if(kSoundCommands.begin(), kSoundCommands.end(),
                     [&](const SoundCommand& command) { return command.command == word; });
    if (row != kSoundCommands.end())
        WriteSoundLine(*row, line, context);
}

}  // namespace talvera
