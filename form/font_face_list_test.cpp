/*
 * Tests the face list at two levels. The plain tests feed FamilyName and FontFaceList fixed names,
 * while the form tests read the fontFace combo box and compare it with the settings, at the start
 * and after a settings file has been loaded. Installed fonts differ between machines, so the form
 * tests ask for rules that hold with whatever is installed.
 */
#include "form/font_face_list.h"

#include <QComboBox>
#include <QFontDatabase>

#include "form/qt_text.h"
#include "form/testing/form_fixture.h"
#include "settings/settings_file.h"

namespace talvera::testing {
namespace {

TEST(FamilyName, DropsTheFoundryThatQtAddsToTellFamiliesApart) {
    // Names without a bracket pair at the end must come back unchanged, the empty name included.
    const struct {
        const char* qt;
        const char* family;
    } cases[] = {
        {"C059 [UKWN]", "C059"},
        {"Nimbus Sans [URW ]", "Nimbus Sans"},
        {"Nimbus Sans", "Nimbus Sans"},
        {"IPAゴシック", "IPAゴシック"},
        {"Odd [Name] Sans", "Odd [Name] Sans"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FamilyName(Q(c.qt)), Q(c.family)) << c.qt;
}

TEST(FontFaceList, SortsOnceWithTheDefaultFaceAndOffersANewFaceAtItsPlace) {
    const std::string gothic = ConversionSettings::DefaultFontFace();
    // Three names with one repeated shrink to two, and the default face makes three. Its lead
    // bytes lie above ASCII, so it sorts last: at index 2 here, and at 3 once Arial has gone in at
    // 0.
    FontFaceList list({"Nimbus Sans", "C059", "Nimbus Sans"});
    EXPECT_EQ(list.Faces(), (std::vector<std::string>{"C059", "Nimbus Sans", gothic}));
    EXPECT_EQ(list.Offer("Nimbus Sans"), 1);
    EXPECT_EQ(list.Offer("Arial"), 0);
    EXPECT_EQ(list.Faces(), (std::vector<std::string>{"Arial", "C059", "Nimbus Sans", gothic}));
    EXPECT_EQ(list.Offer(gothic), 3);
    EXPECT_EQ(list.Faces().size(), 4u);
}

QStringList Entries(const QComboBox* list) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    return entries;
}

TEST_F(FormTest, TheFontListOffersFamilyNamesWithTheDefaultOfTheCommandLineSelected) {
    auto* faces = Find<QComboBox>("fontFace");
    const QStringList entries = Entries(faces);
    EXPECT_EQ(faces->currentText(), Q("ＭＳ Ｐゴシック"));
    EXPECT_EQ(View().Settings().fontFace, ConversionSettings::DefaultFontFace());
    EXPECT_EQ(View().Settings().EffectiveFontFace(), ConversionSettings().EffectiveFontFace());
    for (const QString& family : QFontDatabase::families()) {
        // A family that code page 932 cannot hold is not expected in the list.
        if (FromQt(family)) {
            EXPECT_TRUE(entries.contains(FamilyName(family))) << family.toStdString();
        }
    }
    EXPECT_EQ(entries.filter(QStringLiteral(" [")).size(), 0) << entries.join(u',').toStdString();
    QStringList once = entries;
    EXPECT_EQ(once.removeDuplicates(), 0);

    // Qt's offscreen platform on Windows reports no installed font: the default is the list.
    if (faces->count() < 2)
        return;
    // Moves to whichever of the first two entries is not the default, so that the index really
    // changes and the list reports it.
    faces->setCurrentIndex(faces->findText(Q("ＭＳ Ｐゴシック")) == 0 ? 1 : 0);
    EXPECT_EQ(View().Settings().fontFace, FromQt(faces->currentText()));
}

TEST_F(FormTest, AFaceNamedByASettingsFileStaysAnEntryWhereItIsNotInstalled) {
    const fs::path file = folder_.Path() / "settings.txt";
    WriteFile(file, Sj(";TL_RADIO_FONT_NAME1 \"ＭＳ 明朝\"\r\n"));
    dialogs_.files.push_back(QString::fromStdString(file.string()));
    View().LoadSettingsFile();

    auto* faces = Find<QComboBox>("fontFace");
    EXPECT_EQ(faces->currentText(), Q("ＭＳ 明朝"));
    EXPECT_EQ(View().Settings().fontFace, Sj("ＭＳ 明朝"));
    const QStringList entries = Entries(faces);
    EXPECT_EQ(entries.count(Q("ＭＳ 明朝")), 1);
    EXPECT_TRUE(entries.contains(Q("ＭＳ Ｐゴシック")));
    // The order is that of the code page 932 bytes, which can differ from the order of the Unicode
    // texts, so the entries are converted back first.
    std::vector<std::string> bytes;
    for (const QString& entry : entries)
        bytes.push_back(*FromQt(entry));
    EXPECT_TRUE(std::is_sorted(bytes.begin(), bytes.end()));

    View().LoadSettingsFile();  // cancelled; the same file again keeps one entry
    dialogs_.files.push_back(QString::fromStdString(file.string()));
    View().LoadSettingsFile();
    EXPECT_EQ(Entries(faces).count(Q("ＭＳ 明朝")), 1);
    EXPECT_EQ(faces->currentText(), Q("ＭＳ 明朝"));
}

}  // namespace
}  // namespace talvera::testing
