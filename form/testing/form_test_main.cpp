// The form tests run on a QApplication (QT_QPA_PLATFORM=offscreen needs no display), in
// Japanese as the program runs, and never see the user's own template folder.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/qt_translations.h"
#include "testsupport/test_support.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("talvera"));
    talvera::InstallJapaneseQtTranslations(app);
    const talvera::testing::TempFolder home;
    qputenv("TALVERA_USER_TEMPLATE", (home.Path() / "user-template").string().c_str());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
