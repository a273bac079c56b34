// The sound family: three kinds of music and the sound effects mapped onto the engine's one
// music player and its sound-effect buffers (wave music on buffer 0, looping; effects on
// buffer 1, skipped while the player skips fast).
#include <algorithm>
#include <array>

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
std::string TimeOf(const SoundCommand& row, const LineArguments& arguments,
                   TranslationContext& context) {
    const int timeArgument = RowOf(row.command).timeArgument;
    if (timeArgument == 0)
        return {};
    std::string time = WithoutLeadingZeros(arguments.Text(timeArgument));
    if (time.empty() && row.fadeForm.empty())
        time = StandardFade(context).time;
    return time;
}

// Writes the form with the file and the time put in for "{file}" and "{time}".
void WriteForm(std::string_view form, std::string_view file, std::string_view time,
               LineSink& output) {
    // A form holds each placeholder at most once: at most five pieces.
    std::array<std::string_view, 5> pieces;
    std::size_t count = 0;
    while (!form.empty()) {
        const std::size_t open = form.find('{');
        pieces[count++] = form.substr(0, open);
        if (open == std::string_view::npos)
            break;
        const std::size_t close = form.find('}', open);
        pieces[count++] = form.substr(open, close + 1 - open) == "{file}" ? file : time;
        form.remove_prefix(close + 1);
    }
    output.WriteJoined(std::span<const std::string_view>(pieces.data(), count));
}

void WriteSoundLine(const SoundCommand& row, std::string_view line, TranslationContext& context) {
    const LineArguments arguments(line);
    const std::string time = TimeOf(row, arguments, context);
    const std::string_view form =
        (!row.fadeForm.empty() && !time.empty()) ? row.fadeForm : row.form;
    WriteForm(form, StorageName(arguments.Text(1)), time, context.output);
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
