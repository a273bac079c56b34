/*
 * Renders the main window tab by tab, then the about box and three further dialogs, into PNG
 * files. SaveScreenshots prepares the folder and walks the tabs, and SaveDialogs builds the
 * remaining dialogs from the view's current settings. A picture that cannot be written does not
 * stop the run: the others are still tried, and the result is false at the end.
 */
#include "app/screenshots.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPixmap>
#include <array>

#include "app/about_dlg.h"
#include "app/main_frame.h"
#include "base/template_folder.h"
#include "form/kag_system.h"
#include "form/qt_text.h"
#include "form/system_dialogs.h"
#include "form/talvera_view.h"

namespace talvera {

namespace {

// File names of the tabs, in tab order.
constexpr std::array<const char*, 8> kTabFiles = {
    "tab-0-general.png", "tab-1-font.png",  "tab-2-characters.png", "tab-3-counters.png",
    "tab-4-screens.png", "tab-5-items.png", "tab-6-engine.png",     "tab-7-error-log.png",
};

bool Save(QWidget& widget, const QDir& folder, const char* name) {
    // Handles the layout and paint work left by show() or ShowTab() first, so that the grab does
    // not show an earlier state.
    QApplication::processEvents();
    return widget.grab().save(folder.filePath(QString::fromLatin1(name)), "PNG");
}

bool SaveShown(QWidget& widget, const QDir& folder, const char* name) {
    // show() returns at once, where exec() would wait for someone to close the dialog.
    widget.show();
    const bool saved = Save(widget, folder, name);
    widget.hide();
    return saved;
}

// The folder the input picker opens in: the chosen script's, else the current one.
QString ScriptFolder(CTalveraView& view) {
    const QString script = ToQt(view.Settings().inputPath);
    return script.isEmpty() ? QDir::currentPath() : QFileInfo(script).absolutePath();
}

bool SaveDialogs(CMainFrame& frame, const QDir& target) {
    CTalveraView& view = frame.View();
    bool saved = true;
    const auto picker = MakeFileDialog(&frame, ScriptFilter(), QFileDialog::AcceptOpen);
    picker->setDirectory(ScriptFolder(view));
    picker->resize(640, 400);
    // The call stands before "&& saved" so that it runs even after a failure; the other way round,
    // the short circuit would skip the picture.
    saved = SaveShown(*picker, target, "dialog-open-script.png") && saved;

    // A sample path beside the script. It appears in the question's text, and no answer is read.
    const QString project = QDir(ScriptFolder(view)).filePath(QStringLiteral("story_kr"));
    const auto question = MakeQuestionBox(
        &frame, Qs("既存のフォルダ「%1」を削除します。").arg(QDir::toNativeSeparators(project)));
    saved = SaveShown(*question, target, "dialog-delete-question.png") && saved;

    const QString templateFolder =
        QDir::toNativeSeparators(ToQt(TemplateFolderFor(view.ResourceFolder())));
    QMessageBox warning(QMessageBox::Warning, ApplicationCaption(),
                        MissingKagSystemWarning(templateFolder), QMessageBox::Ok, &frame);
    return SaveShown(warning, target, "dialog-kag-warning.png") && saved;
}

}  // namespace

bool SaveScreenshots(CMainFrame& frame, const QString& folder) {
    const QDir target(folder);
    // mkpath also creates missing parent folders.
    if (!target.exists() && !QDir().mkpath(folder))
        return false;
    CTalveraView& view = frame.View();
    frame.show();
    bool saved = true;
    // The index picks both the tab and its file name, so kTabFiles has to follow the order of the
    // tabs.
    for (int tab = 0; tab < static_cast<int>(kTabFiles.size()); ++tab) {
        view.ShowTab(tab);
        saved = Save(frame, target, kTabFiles[tab]) && saved;
    }
    view.ShowTab(0);
    CAboutDlg about(&frame);
    saved = SaveShown(about, target, "about.png") && saved;
    return SaveDialogs(frame, target) && saved;
}

}  // namespace talvera
