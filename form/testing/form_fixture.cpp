/*
 * Supplies the steps that the form tests share: opening and closing the window, writing scripts to
 * disk, and sending mouse and key events to widgets. SetUp shows a frame before each test, and
 * TearDown destroys it while dialogs_ and folder_ are still alive. Events are delivered at once,
 * so a test can check their direct effects as soon as a helper returns.
 */
#include "form/testing/form_fixture.h"

#include <QKeyEvent>
#include <QList>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "form/report_list.h"

namespace talvera::testing {

void FormTest::SetUp() {
    StartFrame(FromFsPath(ProgramFolderOfBuild()) + Separator());
}

void FormTest::StartFrame(const std::string& programFolder) {
    // On a second call the new frame is built before the assignment destroys the old one.
    frame_ = std::make_unique<CMainFrame>(dialogs_, programFolder);
    frame_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame_.get()));
    frame_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get()));
}

void FormTest::TearDown() {
    frame_.reset();
}

QString FormTest::WriteScript(const char* fileName, const std::vector<std::string>& utf8Lines) {
    std::vector<std::string> lines;
    for (const std::string& line : utf8Lines)
        lines.push_back(Sj(line));
    const fs::path path = folder_.Path() / fileName;
    WriteFile(path, CrLfLines(lines));
    return QString::fromStdString(path.string());
}

void FormTest::PickScript(const QString& path) {
    // The answer must be queued before the click, which opens the dialog and takes the answer
    // before it returns.
    dialogs_.files.push_back(path);
    QTest::mouseClick(Find<QPushButton>("inputPathPicker"), Qt::LeftButton);
}

void FormTest::ShowTabOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        // indexOf gives -1 for a widget that is not itself a page, so the walk climbs the parents
        // until it meets one.
        const int tab = View().Tabs()->indexOf(w);
        if (tab >= 0)
            return View().ShowTab(tab);
    }
    ADD_FAILURE() << "no tab holds " << widget->objectName().toStdString();
}

namespace {

// What a real double click delivers: press, release, double click, release.
void DoubleClickAt(QWidget* widget, QPoint point) {
    QTest::mousePress(widget, Qt::LeftButton, {}, point);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, point);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, point);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, point);
}

}  // namespace

void FormTest::DoubleClickRow(const char* listName, int row) {
    auto* list = Find<ReportList>(listName);
    // visualRect is in viewport coordinates, hence the viewport as the target. The row must exist
    // and be in view.
    const QRect cell = list->visualRect(list->model()->index(row, 1));
    DoubleClickAt(list->viewport(), cell.center());
}

void DragWithLeftButton(QWidget* widget, QPointF from, QPointF to) {
    const auto send = [widget](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

void TypeText(QWidget* widget, const QString& text) {
    // Goes by code point, so a character outside the basic plane is sent as one key press and not
    // as two surrogate halves.
    for (const uint codePoint : text.toUcs4()) {
        const char32_t character32 = codePoint;
        const QString character = QString::fromUcs4(&character32, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &release);
    }
}

void FormTest::DoubleClickEmptyArea(const char* listName) {
    auto* list = Find<ReportList>(listName);
    // This is four pixels above the lower edge; the list needs free space there, or the click hits
    // a row.
    DoubleClickAt(list->viewport(), QPoint(40, list->viewport()->height() - 4));
}

}  // namespace talvera::testing
