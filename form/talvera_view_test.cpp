/*
 * Drives the form through its real widgets and compares what they show with what the settings, the
 * inventory and the recorded dialog requests hold. A test finds a widget by object name, clicks it
 * or types into it, then reads the matching field from View(). A dialog's answer must be queued in
 * dialogs_ before the click that opens it; an empty queue counts as a cancel. Several tests walk a
 * table that pairs an object name with a pointer to its settings field.
 */
#include "form/talvera_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "form/colour_swatch.h"
#include "form/number_spin_box.h"
#include "form/report_list.h"
#include "form/testing/form_fixture.h"

namespace talvera::testing {
namespace {

struct TextCase {
    const char* name;
    const char* text;
};

TEST_F(FormTest, StartsWithTheDefaultOfEveryTextAndNumberBox) {
    const TextCase cases[] = {
        {"inputPath", ""},    {"outputFolder", ""},    {"title", ""},
        {"logoImage", ""},    {"logoSound", ""},       {"titleImage", ""},
        {"titleSound", ""},   {"versionText", ""},     {"defaultFadeTime", "500"},
        {"textSpeed", "18"},  {"fontSize", "24"},      {"charFadeTime", "500"},
        {"logoTime", "3000"}, {"bookmarkCount", "25"},
    };
    for (const TextCase& c : cases) {
        // A box may be a plain line edit or a number box, so both types are looked up and one
        // result is null. Find would not do here, because it records a failure for each miss.
        auto* edit = Frame().findChild<QLineEdit*>(QString::fromLatin1(c.name));
        auto* number = Frame().findChild<NumberSpinBox*>(QString::fromLatin1(c.name));
        ASSERT_TRUE(edit || number) << c.name;
        EXPECT_EQ((edit ? edit->text() : number->text()).toStdString(), c.text) << c.name;
    }
}

TEST_F(FormTest, StartsWithTheDefaultListsChecksAndColours) {
    struct ComboCase {
        const char* name;
        const char* current;
        int count;
    };
    // The option boxes start with one entry, which belongs to the starting effect; choosing
    // another effect can replace it. startItem is empty because no script has been scanned yet.
    const ComboCase combos[] = {
        {"defaultFadeEffect", "ブレンド(1)", 9},
        {"defaultFadeOption", "1.ふつう", 1},
        {"charFadeEffect", "ブレンド(1)", 9},
        {"charFadeOption", "1.ふつう", 1},
        {"startItem", "", 0},
    };
    for (const ComboCase& c : combos) {
        auto* combo = Find<QComboBox>(c.name);
        EXPECT_EQ(combo->currentText(), Q(c.current)) << c.name;
        EXPECT_EQ(combo->count(), c.count) << c.name;
    }
    // An empty combo box has index -1; index 0 would name an entry that does not exist.
    EXPECT_EQ(Find<QComboBox>("startItem")->currentIndex(), -1);

    auto* faces = Find<QComboBox>("fontFace");
    EXPECT_GE(faces->count(), 1);
    EXPECT_EQ(faces->currentText(), Q("ＭＳ Ｐゴシック"));
    // The box holds Unicode while the setting holds code page 932 bytes, so the same name is
    // compared in both encodings.
    EXPECT_EQ(View().Settings().fontFace, Sj("ＭＳ Ｐゴシック"));

    EXPECT_TRUE(Find<QRadioButton>("fontStyleEdged")->isChecked());
    EXPECT_FALSE(Find<QRadioButton>("fontStyleShadowed")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>("bold")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>("bindLayers")->isChecked());
    EXPECT_FALSE(Find<ReportList>("characters")->isEnabled());
    auto* squeeze = Find<QCheckBox>("squeezeBlankLines");
    EXPECT_TRUE(squeeze->isChecked());
    EXPECT_FALSE(squeeze->isEnabled());
    EXPECT_EQ(Find<ColourSwatch>("textColor")->Colour(), QColor(Qt::white));
    EXPECT_EQ(Find<ColourSwatch>("selectedColor")->Colour(), QColor(Qt::red));
    EXPECT_EQ(Find<ColourSwatch>("shadowEdgeColor")->Colour(), QColor(Qt::black));
}

TEST_F(FormTest, StartsWithCaptionsHeadingsAndTheFirstTab) {
    auto* tabs = Find<QTabWidget>("tabs");
    const char* const captions[] = {"全般",   "ﾌｫﾝﾄ",     "ｷｬﾗｸﾀｰ", "ｶｳﾝﾀ", "ﾛｺﾞ/ﾀｲﾄﾙ画面",
                                    "ｱｲﾃﾑ名", "吉里吉里", "ｴﾗｰﾛｸﾞ", "ﾁｪｯｸ"};
    ASSERT_EQ(tabs->count(), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(tabs->tabText(i), Q(captions[i])) << i;
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(Find<QPushButton>("convert")->text(), Q("変換開始"));
    EXPECT_TRUE(Find<QPushButton>("convert")->isEnabled());
    EXPECT_EQ(Find<QLabel>("status")->text(), QString());
    // With no name given, findChild returns the first group box it meets nearest to the window, so
    // this line relies on the input and output box being that one.
    EXPECT_EQ(Frame().findChild<QGroupBox*>()->title(), Q("入出力情報の設定"));
    EXPECT_EQ(Frame().windowTitle(), Q("Talvera"));

    struct HeadingCase {
        const char* list;
        QStringList headings;
    };
    const HeadingCase lists[] = {
        {"characters", {"No.", Q("ｷｬﾗｸﾀｰ名"), Q("ﾚｲﾔNo")}},
        {"counters", {"No.", Q("ｶｳﾝﾀ名"), Q("初期値"), Q("繰越し")}},
        {"items", {"No.", Q("ｱｲﾃﾑ名"), Q("ﾗﾍﾞﾙ")}},
    };
    for (const HeadingCase& c : lists) {
        auto* list = Find<ReportList>(c.list);
        QStringList headings;
        for (int i = 0; i < list->columnCount(); ++i)
            headings << list->horizontalHeaderItem(i)->text();
        EXPECT_EQ(headings, c.headings) << c.list;
        EXPECT_EQ(list->rowCount(), 0) << c.list;
        EXPECT_TRUE(list->showGrid()) << c.list;
        EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows) << c.list;
    }
}

TEST_F(FormTest, ATabShowsOnlyItsOwnControls) {
    // One control of each tab, in tab order.
    const char* const controls[] = {"title",    "fontSize", "bindLayers",    "counters",
                                    "logoTime", "items",    "bookmarkCount", "errorLog"};
    auto* tabs = Find<QTabWidget>("tabs");
    for (int tab = 0; tab < 8; ++tab) {
        // Clicks the middle of the tab instead of setting the index, so the tab bar's own handling
        // is tested too.
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                          tabs->tabBar()->tabRect(tab).center());
        EXPECT_EQ(tabs->currentIndex(), tab);
        for (int other = 0; other < 8; ++other) {
            // isVisible also needs every ancestor to be visible, so a control on a closed page
            // reports false without being hidden itself. With tab 2 open, bindLayers is the one
            // visible control of the eight.
            EXPECT_EQ(Find<QWidget>(controls[other])->isVisible(), other == tab)
                << "tab " << tab << ", control " << controls[other];
        }
        EXPECT_TRUE(Find<QWidget>("inputPath")->isVisible());
        EXPECT_TRUE(Find<QWidget>("convert")->isVisible());
    }
}

// Typing and stepping follow different rules: typed digits reach the setting unchanged even above
// the range, while a step lands inside it. For bookmarkCount, with the range 1 to 30, typing 75
// stores "75", the next step up gives "30" and one more leaves "30".
TEST_F(FormTest, ATypedNumberStaysAsTypedWhileTheArrowsKeepToTheRange) {
    struct RangeCase {
        const char* name;
        std::string ConversionSettings::*field;
        int minimum;
        int maximum;
    };
    using S = ConversionSettings;
    const RangeCase cases[] = {
        {"defaultFadeTime", &S::defaultFadeTime, 1, 10000},
        {"textSpeed", &S::textSpeed, 1, 10000},
        {"fontSize", &S::fontSize, 8, 100},
        {"charFadeTime", &S::charFadeTime, 1, 10000},
        {"logoTime", &S::logoTime, 1, 10000},
        {"bookmarkCount", &S::bookmarkCount, 1, 30},
    };
    for (const RangeCase& c : cases) {
        auto* box = Find<NumberSpinBox>(c.name);
        // The boxes sit on different tabs, and a box on a hidden page cannot take the focus.
        ShowTabOf(box);
        // This is two and a half times the maximum: 10000 gives 25000, 100 gives 250 and 30 gives
        // 75.
        const QString beyond = QString::number(c.maximum * 10 / 4);  // past the top
        box->setFocus();
        // With the old text selected the keys replace it; otherwise the digits would be added to
        // the default.
        box->selectAll();
        QTest::keyClicks(box, beyond + QStringLiteral("x"));  // the letter is refused
        EXPECT_EQ(box->text(), beyond) << c.name;
        EXPECT_EQ(View().Settings().*c.field, beyond.toStdString()) << c.name;

        box->stepUp();
        EXPECT_EQ(View().Settings().*c.field, std::to_string(c.maximum)) << c.name;
        box->stepUp();
        EXPECT_EQ(View().Settings().*c.field, std::to_string(c.maximum)) << c.name;
        box->selectAll();
        QTest::keyClicks(box, QString::number(c.minimum));
        QTest::keyClick(box, Qt::Key_Down);
        EXPECT_EQ(View().Settings().*c.field, std::to_string(c.minimum)) << c.name;
        EXPECT_EQ(box->text(), QString::number(c.minimum)) << c.name;
    }
}

TEST_F(FormTest, TypedTextThatShiftJisCannotHoldIsRefused) {
    View().ShowTab(0);
    auto* title = Find<QLineEdit>("title");
    title->setFocus();
    // QTest::keyClicks reduces each character to Latin-1 and would lose the kanji, so TypeText
    // sends it.
    TypeText(title, Q("題A"));
    EXPECT_EQ(View().Settings().title, Sj("題A"));
    TypeText(title, Q("가"));  // Hangul: not in code page 932
    EXPECT_EQ(title->text(), Q("題A"));
    EXPECT_EQ(View().Settings().title, Sj("題A"));
    ASSERT_EQ(dialogs_.RequestsOf("message:").size(), 1);
    EXPECT_TRUE(dialogs_.RequestsOf("message:").front().contains(Q("「가」")));
}

TEST_F(FormTest, ChoosingAnEffectOffersItsOptionsWithTheFirstSelected) {
    struct FadeCase {
        const char* prefix;
        // The settings keep list positions counted from 0. An empty optional never equals an int,
        // so a value that was not set fails the checks too.
        std::optional<int> ConversionSettings::*effect;
        std::optional<int> ConversionSettings::*option;
        int chosen;
        QStringList options;
    };
    using S = ConversionSettings;
    // The two effects offer two and four options, so entries left over from the starting effect
    // would not match.
    const FadeCase cases[] = {
        {"charFade",
         &S::charFadeEffect,
         &S::charFadeOption,
         5,
         {Q("1.時計回り"), Q("2.反時計回り")}},
        {"defaultFade",
         &S::defaultFadeEffect,
         &S::defaultFadeOption,
         2,
         {Q("1.左から右(→)"), Q("2.右から左(←)"), Q("3.上から下(↓)"), Q("4.下から上(↑)")}},
    };
    for (const FadeCase& c : cases) {
        const std::string prefix = c.prefix;
        auto* effects = Find<QComboBox>((prefix + "Effect").c_str());
        auto* options = Find<QComboBox>((prefix + "Option").c_str());
        options->setCurrentIndex(0);
        // The change must refill the option box before this call returns, as nothing here runs the
        // event loop.
        effects->setCurrentIndex(c.chosen);
        QStringList offered;
        for (int i = 0; i < options->count(); ++i)
            offered << options->itemText(i);
        EXPECT_EQ(offered, c.options) << c.prefix;
        EXPECT_EQ(options->currentIndex(), 0) << c.prefix;
        EXPECT_EQ(View().Settings().*c.effect, c.chosen) << c.prefix;
        EXPECT_EQ(View().Settings().*c.option, 0) << c.prefix;
        // Labels count from 1 but the setting from 0: choosing "2.反時計回り" stores 1.
        options->setCurrentIndex(1);
        EXPECT_EQ(View().Settings().*c.option, 1) << c.prefix;
    }
}

TEST_F(FormTest, AChosenColourIsStoredAndPainted) {
    View().ShowTab(1);
    auto* swatch = Find<ColourSwatch>("selectedColor");
    dialogs_.colours.push_back(QColor(Qt::white));
    QTest::mouseClick(swatch, Qt::LeftButton);
    // The colour is stored as decimal text: 255 + 256 * 255 + 65536 * 255 is 16777215. White reads
    // the same in either byte order; the mixed colour below settles that red is the lowest byte.
    EXPECT_EQ(View().Settings().selectedColor, "16777215");
    const QImage painted = swatch->grab().toImage();
    EXPECT_EQ(painted.pixelColor(painted.rect().center()), QColor(Qt::white));
    // Pixel (1, 1) already has the fill colour, so the frame is a single pixel wide.
    EXPECT_EQ(painted.pixelColor(1, 1), QColor(Qt::white));
    // A frame keeps a white swatch visible on a white form.
    EXPECT_NE(painted.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_NE(painted.pixelColor(painted.width() - 1, painted.height() / 2), QColor(Qt::white));

    QTest::mouseClick(swatch, Qt::LeftButton);  // cancelled
    // With no colour queued the dialog returns an invalid QColor, which must leave the setting
    // alone.
    EXPECT_EQ(View().Settings().selectedColor, "16777215");
    dialogs_.colours.push_back(QColor(0x12, 0x34, 0x56));
    QTest::mouseClick(Find<ColourSwatch>("textColor"), Qt::LeftButton);
    // 18 + 256 * 52 + 65536 * 86 is 5649426; with red and blue swapped it would be 1193046.
    EXPECT_EQ(View().Settings().textColor, std::to_string(0x12 + 256 * 0x34 + 65536 * 0x56));
    // The cancelled choice counts too: two clicks on selectedColor and one on textColor.
    EXPECT_EQ(dialogs_.RequestsOf("colour").size(), 3);
}

TEST_F(FormTest, FilePickersStoreTheFullPathWithTheirFilters) {
    struct PickerCase {
        const char* picker;
        std::string ConversionSettings::*field;
        const char* edit;
        const char* request;
    };
    using S = ConversionSettings;
    // These are the requests as ScriptedDialogs records them after "open:": description, patterns
    // and default suffix, separated by bars.
    const char* image = "画像ファイル (*.bmp;*.jpg;*.png)|*.bmp;*.jpg;*.png|bmp";
    const char* sound = "効果音ファイル (*.wav;*.mid;*.ogg)|*.wav;*.mid;*.ogg|wav";
    const PickerCase cases[] = {
        {"logoImagePicker", &S::logoImage, "logoImage", image},
        {"logoSoundPicker", &S::logoSound, "logoSound", sound},
        {"titleImagePicker", &S::titleImage, "titleImage", image},
        {"titleSoundPicker", &S::titleSound, "titleSound", sound},
    };
    View().ShowTab(4);
    for (const PickerCase& c : cases) {
        // The cancelled click of the previous row left a second request, which would break the
        // exact comparison below.
        dialogs_.requests.clear();
        // The katakana folder name makes the stored bytes differ from the text shown. The sound
        // rows get a .png as well: the answer is taken whatever its suffix.
        const QString path = Q("/elsewhere/ロゴ/") + QString::fromLatin1(c.picker) + ".png";
        dialogs_.files.push_back(path);
        QTest::mouseClick(Find<QPushButton>(c.picker), Qt::LeftButton);
        EXPECT_EQ(View().Settings().*c.field, Sj(path.toStdString())) << c.picker;
        EXPECT_EQ(Find<QLineEdit>(c.edit)->text(), path) << c.picker;
        EXPECT_EQ(dialogs_.requests, QStringList{QStringLiteral("open:") + Q(c.request)});

        QTest::mouseClick(Find<QPushButton>(c.picker), Qt::LeftButton);  // cancelled
        EXPECT_EQ(View().Settings().*c.field, Sj(path.toStdString())) << c.picker;
    }
}

TEST_F(FormTest, TheFolderPickerSetsTheOutputFolder) {
    dialogs_.folders.push_back(QString::fromStdString(folder_.Path().string()));
    QTest::mouseClick(Find<QPushButton>("outputFolderPicker"), Qt::LeftButton);
    EXPECT_EQ(dialogs_.requests, QStringList{Q("folder:フォルダの選択")});
    EXPECT_EQ(View().Settings().outputFolder, folder_.Path().string());
    EXPECT_EQ(Find<QLineEdit>("outputFolder")->text().toStdString(), folder_.Path().string());
}

TEST_F(FormTest, TheInputPickerScansTheScriptIntoTheLists) {
    const QString script = WriteScript("story.txt", {
                                                        "..Item 序章",
                                                        ".CharSet 花子 hanako.png",
                                                        ".CounterSet HP+MP 3",
                                                        "..Item 終章",
                                                    });
    PickScript(script);
    EXPECT_EQ(dialogs_.RequestsOf("open:"), QStringList{Q("ﾃｷｽﾄﾌｧｲﾙ (*.txt)|*.txt|txt")});
    EXPECT_EQ(View().Settings().inputPath, script.toStdString());
    EXPECT_EQ(View().Settings().inputFileName, "story.txt");
    EXPECT_EQ(Find<QLineEdit>("inputPath")->text(), script);
    EXPECT_EQ(Find<QLabel>("status")->text(), QString());

    auto* items = Find<ReportList>("items");
    ASSERT_EQ(items->rowCount(), 2);
    // Rows count from 0 but the first column shows numbers from 1, so row 1 reads "2".
    EXPECT_EQ(items->item(1, 0)->text(), "2");
    EXPECT_EQ(items->item(1, 1)->text(), Q("終章"));
    auto* counters = Find<ReportList>("counters");
    ASSERT_EQ(counters->rowCount(), 1);
    EXPECT_EQ(counters->item(0, 1)->text(), Q("HP+MP"));
    // The 3 in the script's .CounterSet line does not become the initial value: a newly scanned
    // counter shows 0 and is not carried over.
    EXPECT_EQ(counters->item(0, 2)->text(), "0");
    EXPECT_EQ(counters->item(0, 3)->text(), Q("しない"));
    EXPECT_EQ(counters->item(0, 2)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    auto* characters = Find<ReportList>("characters");
    ASSERT_EQ(characters->rowCount(), 1);
    EXPECT_EQ(characters->item(0, 1)->text(), Q("花子"));
    EXPECT_EQ(characters->item(0, 2)->text(), "1");

    auto* startItem = Find<QComboBox>("startItem");
    ASSERT_EQ(startItem->count(), 2);
    EXPECT_EQ(startItem->currentText(), Q("序章"));
    startItem->setCurrentIndex(1);
    EXPECT_EQ(View().Settings().startItem, 1);
}

// Types into the input box and ends the typing as the user does, with Enter or by leaving.
void TypeInputPath(QLineEdit* input, const QString& path, bool pressEnter) {
    // The box must have the focus first, or clearFocus below would have nothing to take away and
    // would not end the typing.
    input->setFocus();
    input->selectAll();
    QTest::keyClicks(input, path);
    if (pressEnter) {
        QTest::keyClick(input, Qt::Key_Return);
    } else {
        input->clearFocus();
    }
}

TEST_F(FormTest, ATypedScriptPathIsTakenAsThePickerTakesIt) {
    for (const bool pressEnter : {true, false}) {
        // Each pass writes a file of its own. With one path for both, the lists would still be
        // filled from the first pass and would prove nothing about leaving the box.
        const QString script = WriteScript(pressEnter ? "story.txt" : "tale.txt",
                                           {"..Item 序章", ".CounterSet 好感度 1"});
        TypeInputPath(Find<QLineEdit>("inputPath"), script, pressEnter);
        EXPECT_EQ(View().Settings().inputPath, script.toStdString());
        EXPECT_EQ(View().Settings().inputFileName, pressEnter ? "story.txt" : "tale.txt");
        ASSERT_EQ(Find<ReportList>("items")->rowCount(), 1);
        EXPECT_EQ(Find<ReportList>("counters")->rowCount(), 1);
        EXPECT_EQ(Find<QComboBox>("startItem")->currentText(), Q("序章"));
    }
    // Typing goes past the picker, so neither an open request nor a message may be recorded.
    EXPECT_TRUE(dialogs_.requests.isEmpty());
}

TEST_F(FormTest, LeavingTheInputBoxUnchangedKeepsTheInventoryEdits) {
    PickScript(WriteScript("story.txt", {".CounterSet 好感度 1"}));
    // Edits the inventory directly. A new scan would set the counter back to 0, so the 7 at the
    // end shows that none took place.
    View().Inventory().SetCounterValues(0, 7, true);
    auto* input = Find<QLineEdit>("inputPath");
    input->setFocus();
    // End moves the cursor without changing the text. Return and the loss of focus then each end
    // the typing, and neither may scan the same path again.
    QTest::keyClick(input, Qt::Key_End);
    QTest::keyClick(input, Qt::Key_Return);
    input->clearFocus();
    EXPECT_EQ(View().Inventory().Counters().at(0).initialValue, 7);
}

TEST_F(FormTest, ATypedPathThatNamesNoFileIsTakenWithoutAMessage) {
    // A real script comes first, so that startItem has a selection which the second path must
    // clear.
    PickScript(WriteScript("story.txt", {"..Item 序章"}));
    TypeInputPath(Find<QLineEdit>("inputPath"), QStringLiteral("/no/such/other.txt"), true);
    EXPECT_EQ(View().Settings().inputPath, "/no/such/other.txt");
    EXPECT_EQ(View().Settings().inputFileName, "other.txt");
    EXPECT_EQ(Find<QComboBox>("startItem")->currentIndex(), -1);
    EXPECT_TRUE(dialogs_.RequestsOf("message:").isEmpty());
}

TEST_F(FormTest, AScriptPathThatShiftJisCannotHoldIsRefusedWithoutAScan) {
    const QString script = WriteScript("story.txt", {"..Item 序章"});
    PickScript(script);
    dialogs_.requests.clear();
    PickScript(Q("/tmp/이야기.txt"));
    ASSERT_EQ(dialogs_.RequestsOf("message:").size(), 1);
    // The closing bracket right after 이 shows that the message quotes the first unusable character
    // alone, though the name has three.
    EXPECT_TRUE(dialogs_.RequestsOf("message:").front().contains(Q("「이」")));
    EXPECT_EQ(View().Settings().inputPath, script.toStdString());
    EXPECT_EQ(View().Settings().inputFileName, "story.txt");
    EXPECT_EQ(Find<ReportList>("items")->rowCount(), 1);
}

}  // namespace
}  // namespace talvera::testing
