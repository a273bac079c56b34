/*
 * Checks MessageCatalog against the catalog the build itself compiled, then against damaged copies
 * of it. The first test needs the Japanese translations it quotes to be present in that catalog.
 * The second expects Load to fail and the catalog to stay empty.
 */
#include "cli/message_catalog.h"

#include <gtest/gtest.h>

#include "testsupport/test_support.h"

namespace talvera::cli {
namespace {

fs::path BuiltCatalog() {
    return testing::ProgramFolderOfBuild() / ".." / "locale" / "ja" / "LC_MESSAGES" / "talvera.mo";
}

// The catalog the build compiled from po/ja.po, read as gettext reads it.
TEST(MessageCatalog, FindsTheTranslationsOfTheBuiltCatalog) {
    MessageCatalog catalog;
    ASSERT_TRUE(catalog.Load(BuiltCatalog())) << BuiltCatalog();
    ASSERT_NE(catalog.Find("answered yes (--yes)"), nullptr);
    EXPECT_STREQ(catalog.Find("answered yes (--yes)"), "「はい」と答えました（--yes）");
    ASSERT_NE(catalog.Find("{0} error", "{0} errors"), nullptr);
    EXPECT_STREQ(catalog.Find("{0} error", "{0} errors"), "エラー {0} 件");
    EXPECT_EQ(catalog.Find("{0} error"), nullptr);  // a plural is found by both forms
    EXPECT_EQ(catalog.Find("no such text"), nullptr);
    EXPECT_EQ(catalog.Find(""), nullptr);  // the catalog's header is no translation
}

TEST(MessageCatalog, RefusesWhatIsNoCatalogOrIsCutShort) {
    testing::TempFolder folder;
    std::string bytes = testing::ReadFile(BuiltCatalog());
    // Guarantees that both cuts below really shorten the file and that the size minus 10 cannot
    // wrap around.
    ASSERT_GT(bytes.size(), 100u);
    const struct {
        const char* what;
        std::string contents;
    } cases[] = {
        {"empty", ""},
        {"no catalog", "not a catalog, just some text of sufficient length"},
        {"cut in its tables", bytes.substr(0, 40)},
        {"cut in its strings", bytes.substr(0, bytes.size() - 10)},
    };
    for (const auto& c : cases) {
        const fs::path file = folder.Path() / "talvera.mo";
        testing::WriteFile(file, c.contents);
        MessageCatalog catalog;
        EXPECT_FALSE(catalog.Load(file)) << c.what;
        // In a file cut near its end, entries may load before the broken one is met; they must be
        // gone as well.
        EXPECT_EQ(catalog.Find("answered yes (--yes)"), nullptr) << c.what;
    }
    MessageCatalog catalog;
    EXPECT_FALSE(catalog.Load(folder.Path() / "missing.mo"));
}

}  // namespace
}  // namespace talvera::cli
