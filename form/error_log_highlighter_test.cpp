/*
 * Checks the severity rule twice: on bare strings through KindOfLogLine, then on the form, where a
 * written log is read back block by block with the formats laid on it.
 */
#include "form/error_log_highlighter.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include "form/testing/form_fixture.h"

namespace talvera::testing {
namespace {

TEST(ErrorLogLines, AreSortedByWhatTheyMeanForTheGame) {
    struct Case {
        const char* line;
        LogLineKind kind;
    };
    const Case cases[] = {
        {"story.txt:6: error: リンク先 *屋上 のアイテムがありません [unknown-link-target]",
         LogLineKind::Error},
        {"story.txt:11: warning: カウンター scor は条件に使われています [unset-counter]",
         LogLineKind::Warning},
        {"修正：変数名(x-1)を(x_dec_1)に変換しました", LogLineKind::Correction},
        {"グラフィック読込(.GraphLoad)にサイズ640×480以外の画像(wide.png)が使用されました。",
         LogLineKind::Correction},
        // A word in a message is no severity.
        {"error: の話", LogLineKind::Correction},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KindOfLogLine(QString::fromUtf8(c.line)), c.kind) << c.line;
}

// The severity is seen on the error-log tab: each line in its kind's colour.
TEST_F(FormTest, TheErrorLogShowsEachLinesSeverity) {
    // One line of each kind, in the order of kinds below, so that the loop can walk both together.
    View().WriteErrorLog(
        Sj("story.txt:6: error: リンク先 *屋上 のアイテムがありません [x]\r\n"
           "story.txt:11: warning: カウンター scor [y]\r\n"
           "修正：変数名(x-1)を(x_dec_1)に変換しました\r\n"));
    auto* log = Find<QPlainTextEdit>("errorLog");
    const LogLineKind kinds[] = {LogLineKind::Error, LogLineKind::Warning, LogLineKind::Correction};
    QTextBlock block = log->document()->firstBlock();
    for (const LogLineKind kind : kinds) {
        ASSERT_TRUE(block.isValid());
        // The highlighter puts its formats on the block's layout and not into the document's own
        // character formats, so they are read from there.
        const QList<QTextLayout::FormatRange> formats = block.layout()->formats();
        ASSERT_EQ(formats.size(), 1) << block.text().toStdString();
        EXPECT_EQ(formats.front().start, 0);
        // A block's length counts its closing separator, which is no part of the text and carries
        // no format.
        EXPECT_EQ(formats.front().length, block.length() - 1);
        EXPECT_EQ(formats.front().format.foreground().color(), ColourOfLogLine(kind))
            << block.text().toStdString();
        block = block.next();
    }
    // The loop compares with ColourOfLogLine itself and would pass if the kinds shared one colour,
    // so neighbouring kinds are told apart here.
    EXPECT_NE(ColourOfLogLine(LogLineKind::Error), ColourOfLogLine(LogLineKind::Warning));
    EXPECT_NE(ColourOfLogLine(LogLineKind::Warning), ColourOfLogLine(LogLineKind::Correction));
}

}  // namespace
}  // namespace talvera::testing
