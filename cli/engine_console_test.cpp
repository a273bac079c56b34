/*
 * Runs EngineErrorLines over whole consoles and compares the lines it returns, in content and
 * order. The cases set game text that merely mentions errors against real reports, and also cover
 * CR LF line ends, control characters and an empty console.
 */
#include "cli/engine_console.h"

#include <gtest/gtest.h>

namespace talvera::cli {
namespace {

using Lines = std::vector<std::string>;

// Consoles as Kirikiri SDL2 writes them (shortened), and the lines that tell what went wrong.
TEST(EngineErrorLines, AreTheReportsOfWhatWentWrong) {
    // One console with the lines expected from it; what describes the case and is printed when the
    // comparison fails.
    struct Case {
        const char* what;
        std::string console;
        Lines errors;
    };
    // In the first case the scenario text holds "エラー" and the macro line "error.png", yet both are
    // dropped because they are trace lines. In KAG's report the first line is kept for its own
    // word and starts a count of three: the file line has no error word and is kept by that count
    // alone. The count is used up before the (info) line, which is dropped. In the control
    // character case ESC, BEL and DEL each become one "?".
    const Case cases[] = {
        {"a game that runs",
         "(info) Data path : file://./home/a/.local/share/krkrsdl2/\n"
         "Program started on Linux (Linux)\n"
         "(info) Loading startup script : startup.tjs\n"
         "Config.tjs を読み込みました(2ms)\n"
         "first.ks : [cm]\n"
         "first.ks : 「エラーなんて怖くない」[l][r]\n"
         "macro : [image storage=\"error.png\" layer=base]\n"
         "title.png の読み込みに 10ms かかりました\n",
         {}},
        {"an exception at the start, lines ending in CR LF",
         "(info) Loading startup script : startup.tjs\r\n"
         "Script exception raised\r\n"
         "script exception : boom here\r\n"
         "trace : startup.tjs(2)[(top level script) global] <-- startup\r\n",
         {"Script exception raised", "script exception : boom here",
          "trace : startup.tjs(2)[(top level script) global] <-- startup"}},
        {"an exception with the dump of the script engine, its message without an error word",
         "YesNoDialog.tjs を読み込みました(7ms)\n"
         "==== An exception occured at yesnodialog.tjs(16)[(function) YesNoDialogWindow], "
         "VM ip = 17 ====\n"
         "-- Disassembled VM code --\n"
         "#(16) \t\tdrawDevice.preferredDrawer = global.Window.PassThroughDrawDevice.dtDrawDib;\n"
         "%-7=(int)7  %-6=(string)\"ms)\"  %-5=(void)\n"
         "-----------------------------------------------\n"
         "Script exception raised\n"
         "Member \"PassThroughDrawDevice\" does not exist\n"
         "trace : yesnodialog.tjs(177)[(function) askYesNo] <-- immediate event\n",
         {"==== An exception occured at yesnodialog.tjs(16)[(function) YesNoDialogWindow], "
          "VM ip = 17 ====",
          "Script exception raised", "Member \"PassThroughDrawDevice\" does not exist",
          "trace : yesnodialog.tjs(177)[(function) askYesNo] <-- immediate event"}},
        {"KAG's report of an error in the scenario",
         "first.ks : [image storage=\"nothere\" layer=base page=fore]\n"
         "エラーが発生しました\n"
         "ファイル : first.ks   行 : 11\n"
         "タグ : image ( ← エラーの発生した前後のタグを示している場合もあります )\n"
         "Cannot suggest graphics extension for file://./tmp/game/nothere\n"
         "(info) Rebuilding Auto Path Table ...\n",
         {"エラーが発生しました", "ファイル : first.ks   行 : 11",
          "タグ : image ( ← エラーの発生した前後のタグを示している場合もあります )",
          "Cannot suggest graphics extension for file://./tmp/game/nothere"}},
        {"a warning of the game, and control characters of its texts",
         "BGM town.mid を再生できません : Unknown wave format town.mid\n"
         "script exception : \x1b]2;title\x07 gone\x7f\n",
         {"BGM town.mid を再生できません : Unknown wave format town.mid",
          "script exception : ?]2;title? gone?"}},
        {"nothing", "", {}},
    };
    // All cases run even after one fails, since EXPECT_EQ does not end the test.
    for (const Case& c : cases)
        EXPECT_EQ(EngineErrorLines(c.console), c.errors) << c.what;
}

}  // namespace
}  // namespace talvera::cli
