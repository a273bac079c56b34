#include "app/screenshots.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTabWidget>
#include <array>

#include "app/about_dlg.h"
#include "app/main_frame.h"
#include "form/talvera_view.h"

namespace talvera {

namespace {

// File names of the tabs, in tab order.
constexpr std::array<const char*, 8> kTabFiles = {
    "tab-0-general.png", "tab-1-font.png",  "tab-2-characters.png", "tab-3-counters.png",
    "tab-4-screens.png", "tab-5-items.png", "tab-6-engine.png",     "tab-7-error-log.png",
};

bool Save(QWidget& widget, const QDir& folder, const char* name) {
    QApplication::processEvents();
    return widget.grab().save(folder.filePath(QString::fromLatin1(name)), "PNG");
}

}  // namespace

bool SaveScreenshots(CMainFrame& frame, const QString& folder, const QString& script) {
    const QDir target(folder);
    if (!target.exists() && !QDir().mkpath(folder))
        return false;
    CTalveraView& view = frame.View();
    if (!script.isEmpty())
        view.OpenInputScript(script);
    frame.show();
    bool saved = true;
    for (int tab = 0; tab < static_cast<int>(kTabFiles.size()); ++tab) {
        view.ShowTab(tab);
        saved = Save(frame, target, kTabFiles[tab]) && saved;
    }
    CAboutDlg about(&frame);
    about.show();
    saved = Save(about, target, "about.png") && saved;
    return saved;
}

}  // namespace talvera
