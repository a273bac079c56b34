// The sound family: three kinds of music and the sound effects mapped onto the engine's one
// music player and its sound-effect buffers (wave music on buffer 0, looping; effects on
// buffer 1, skipped while the player skips fast).
#include <array>

#include <fmt/format.h>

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

// Looked up while compiling, so a command without a row cannot build.
consteval const SoundCommand& Row(std::string_view command) {
    for (const SoundCommand& row : kSoundCommands) {
        if (row.command == command)
            return row;
    }
    throw "no sound command row";
}

void WriteSoundLine(const SoundCommand& row, std::string_view line, TranslationContext& context) {
    const std::string time =
        row.timeArgument > 0 ? NumberArgument(line, row.timeArgument) : std::string();
    const std::string_view form =
        (!row.fadeForm.empty() && !time.empty()) ? row.fadeForm : row.form;
    context.output.WriteLine(fmt::format(fmt::runtime(form),
                                         fmt::arg("file", StorageName(Argument(line, 1))),
                                         fmt::arg("time", time)));
}

}  // namespace

void TranslateSoundPlay(std::string_view line, TranslationContext& context) {
    WriteSoundLine(Row(".SoundPlay"), line, context);
}
void TranslateSoundStop(std::string_view line, TranslationContext& context) {
    WriteSoundLine(Row(".SoundStop"), line, context);
}
void TranslateMidiPlay(std::string_view line, TranslationContext& context) {
    WriteSoundLine(Row(".MidiPlay"), line, context);
}
void TranslateMidiStop(std::string_view line, TranslationContext& context) {
    WriteSoundLine(Row(".MidiStop"), line, context);
}
void TranslateMidiFadeout(std::string_view line, TranslationContext& context) {
    WriteSoundLine(Row(".MidiFadeout"), line, context);
}
void TranslateCdPlay(std::string_view line, TranslationContext& context) {
    WriteSoundLine(Row(".CDPlay"), line, context);
}
void TranslateCdStop(std::string_view line, TranslationContext& context) {
    WriteSoundLine(Row(".CDStop"), line, context);
}
void TranslateBgmPlay(std::string_view line, TranslationContext& context) {
    WriteSoundLine(Row(".BGMPlay"), line, context);
}
void TranslateBgmStop(std::string_view line, TranslationContext& context) {
    WriteSoundLine(Row(".BGMStop"), line, context);
}
void TranslateBgmFadeout(std::string_view line, TranslationContext& context) {
    WriteSoundLine(Row(".BGMFadeout"), line, context);
}

}  // namespace talvera
