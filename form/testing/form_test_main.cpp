// The form tests run on a QApplication, in Japanese as the program runs, and never see the
// user's own template folder. Qt's offscreen platform, which needs no display, is taken
// unless QT_QPA_PLATFORM names another: so the program also lists its tests anywhere (the
// build asks for the list to make one ctest of each test).
#include <gtest/gtest.h>

#include <QApplication>

#include "app/qt_translations.h"
#include "testsupport/test_support.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("talvera"));
    talvera::InstallJapaneseQtTranslations(app);
    const talvera::testing::TempFolder home;
    qputenv("TALVERA_USER_TEMPLATE", (home.Path() / "user-template").string().c_str());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
