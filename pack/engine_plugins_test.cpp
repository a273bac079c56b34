// The plug-ins a packed game needs beside its engine: those its scripts link by name.
#include "pack/engine_plugins.h"

#include <gtest/gtest.h>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::TempFolder;
using testing::WriteFile;

TEST(AddLinkedPlugins, TakesEveryPlainNameThatPluginsLinkGets) {
    struct Case {
        const char* text;
        std::vector<std::string> plugins;
    };
    const Case cases[] = {
        {"try { Plugins.link(\"menu.dll\"); } catch(e) {}", {"menu.dll"}},
        {"Plugins.link('wuvorbis.dll');", {"wuvorbis.dll"}},
        {"Plugins . link ( \"extrans.dll\" )", {"extrans.dll"}},
        {"Plugins.link(\"a.dll\");Plugins.link(\"a.dll\");Plugins.link(\"b.dll\")",
         {"a.dll", "b.dll"}},
        // A name with a folder in it is no plug-in of the engine's folder, nor a name the
        // game makes up at run time.
        {"Plugins.link(\"../../etc/passwd\"); Plugins.link(\"C:\\\\x.dll\"); "
         "Plugins.link(\"sub/x.dll\"); Plugins.link(\".hidden.dll\"); Plugins.link(name);",
         {}},
        {"// no plug-ins here", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> plugins;
        AddLinkedPlugins(c.text, plugins);
        EXPECT_EQ(plugins, c.plugins) << c.text;
    }
}

TEST(LinkedPlugins, ReadsOnlyTheScriptsOfTheGame) {
    TempFolder temp;
    WriteFile(temp.Path() / "startup.tjs", "Plugins.link(\"menu.dll\");");
    WriteFile(temp.Path() / "macro.ks", "@eval exp=\"Plugins.link('wuvorbis.dll')\"");
    WriteFile(temp.Path() / "notes.txt", "Plugins.link(\"notes.dll\");");
    const std::vector<fs::path> files = {temp.Path() / "startup.tjs", temp.Path() / "macro.ks",
                                         temp.Path() / "notes.txt"};
    EXPECT_EQ(LinkedPlugins(files), (std::vector<std::string>{"menu.dll", "wuvorbis.dll"}));
}

}  // namespace
}  // namespace talvera
