// A main window with its form on the offscreen screen, its dialogs answered by the test,
// and a temporary folder for scripts and outputs.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointF>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "form/talvera_view.h"
#include "form/testing/scripted_dialogs.h"
#include "testsupport/test_support.h"

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}

namespace talvera::testing {

class FormTest : public ::testing::Test {
  protected:
    // Starts the frame on the build's program folder.
    void SetUp() override;
    void TearDown() override;
    // Shows a main window whose form takes "template" and "system" from the folder.
    void StartFrame(const std::string& programFolder);

    CTalveraView& View() { return frame_->View(); }
    CMainFrame& Frame() { return *frame_; }

    template <typename Widget>
    Widget* Find(const char* name) {
        auto* widget = frame_->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Writes the lines (UTF-8 in the test, code page 932 with CR LF on disk) and returns the
    // file's path.
    QString WriteScript(const char* fileName, const std::vector<std::string>& utf8Lines);
    // Chooses the script with the input picker (the dialog answered with its path).
    void PickScript(const QString& path);
    // Selects the tab that holds the widget.
    void ShowTabOf(QWidget* widget);
    // Double-clicks the row's name cell of a list.
    void DoubleClickRow(const char* listName, int row);
    // Double-clicks below the last row.
    void DoubleClickEmptyArea(const char* listName);

    ScriptedDialogs dialogs_;
    TempFolder folder_;
    std::unique_ptr<CMainFrame> frame_;
};

// A QString from a UTF-8 literal.
inline QString Q(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Types the text into the widget one character at a time, as key presses that carry the
// character (any script, not only the keys of a keyboard).
void TypeText(QWidget* widget, const QString& text);

// Drags with the left mouse button from one point of the widget to another: a press, one
// move and the release, as a hand does it.
void DragWithLeftButton(QWidget* widget, QPointF from, QPointF to);

}  // namespace talvera::testing
