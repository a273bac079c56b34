// The form tests run on a QApplication (QT_QPA_PLATFORM=offscreen needs no display).
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("talvera"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
