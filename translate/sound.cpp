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
// time argument (the row's) as a number for the engine. A command with a fade form uses it
// only when its time argument is given; a command without one always writes its form.
struct SoundCommand {
    CommandId command;
    std::string_view form;
    std::string_view fadeForm;
};

constexpr std::array<SoundCommand, 10> kSoundCommands{{
    {CommandId::SoundPlay, "[playse buf=1 cond=\"kag.skipMode<=1\" storage=\"{file}\"]", {}},
    {CommandId::SoundStop, "[stopse buf=1]", {}},
    {CommandId::MidiPlay, "[stopbgm][wb][playbgm storage=\"{file}\"]",
     "[fadeinbgm storage=\"{file}\" time={time}]"},
    {CommandId::MidiStop, "[stopbgm]", {}},
    {CommandId::MidiFadeout, "[fadeoutbgm time={time}]", {}},
    {CommandId::CdPlay, "[playbgm storage=\"{file}\"]", {}},
    {CommandId::CdStop, "[stopbgm]", {}},
    {CommandId::BgmPlay, "[stopse buf=0][playse buf=0 storage=\"{file}\" loop=true]",
     "[fadeinse buf=0 storage=\"{file}\" time={time} loop=true]"},
    {CommandId::BgmStop, "[stopse buf=0]", {}},
    {CommandId::BgmFadeout, "[fadeoutse buf=0 time={time}]", {}},
}};

// The time argument for the engine. A fade-out without a time would write an empty "time=",
// which the engine refuses (the music would never fade): it takes the standard fade time.
std::string TimeOf(const SoundCommand& row, std::string_view line, TranslationContext& context) {
    const int timeArgument = RowOf(row.command).timeArgument;
    if (timeArgument == 0)
        return {};
    std::string time = NumberArgument(line, timeArgument);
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

void TranslateSound(CommandId command, std::string_view line, TranslationContext& context) {
    const auto row =
        std::find_if(kSoundCommands.begin(), kSoundCommands.end(),
                     [&](const SoundCommand& sound) { return sound.command == command; });
    if (row != kSoundCommands.end())
        WriteSoundLine(*row, line, context);
}

}  // namespace talvera
