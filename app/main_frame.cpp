/*
 * Builds the main window around one CTalveraView and makes its menus from a table. BuildMenus
 * turns a row of kMenuRows into a separator or into an action that triggers the slot named in the
 * row. The settings, import, play and package slots forward to the view, while exit and about are
 * handled here.
 */
#include "app/main_frame.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <array>

#include "app/about_dlg.h"
#include "form/qt_text.h"
#include "form/talvera_view.h"

namespace talvera {

namespace {

// The menu bar, top to bottom; a row without a label is a separator. A new command is a row
// here and a slot of CMainFrame.
struct MenuRow {
    int menu;  // index into kMenus
    const char* labelUtf8;
    const char* promptUtf8;
    const char* shortcut;
    // Null in a separator row, which BuildMenus leaves before it reads this field.
    void (CMainFrame::*command)();
};

const std::array<const char*, 2> kMenus = {"ﾌｧｲﾙ(&F)", "ﾍﾙﾌﾟ(&H)"};

// The count must match the rows: too small does not compile, and too large adds empty rows, which
// become extra separators at the end of the first menu.
const std::array<MenuRow, 9> kMenuRows = {{
    {0, "設定値の読込み(&O)...\tCtrl+O", "Talveraで設定した項目を読込みます", "Ctrl+O",
     &CMainFrame::OnLoadSettings},
    {0, "設定値の保存(&S)\tCtrl+S", "Talveraで設定した項目を保存します", "Ctrl+S",
     &CMainFrame::OnSaveSettings},
    {0, nullptr, nullptr, nullptr, nullptr},
    {0, "KAG3 システムの取り込み…", "吉里吉里のKAG3システムスクリプトをテンプレートに取り込みます",
     nullptr, &CMainFrame::OnImportKagSystem},
    {0, "ゲームの起動(&P)\tF5", "変換したゲームを吉里吉里のエンジンで起動します", "F5",
     &CMainFrame::OnPlayGame},
    {0, "配布用ﾊﾟｯｹｰｼﾞの作成...", "変換したゲームを、ﾌﾟﾚｲﾔｰに配る形にまとめます", nullptr,
     &CMainFrame::OnMakeGamePackage},
    {0, nullptr, nullptr, nullptr, nullptr},
    {0, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", "ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示", nullptr,
     &CMainFrame::OnAppExit},
    {1, "talvera のﾊﾞｰｼﾞｮﾝ情報(&A)...", "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示", nullptr,
     &CMainFrame::OnAppAbout},
}};

}  // namespace

// The view is a child of the window, so Qt deletes it and view_ needs no delete.
CMainFrame::CMainFrame(Dialogs& dialogs, std::string programFolder, QWidget* parent)
    : QMainWindow(parent), view_(new CTalveraView(dialogs, std::move(programFolder), this)) {
    setWindowTitle(QStringLiteral("Talvera"));
    setCentralWidget(view_);
    BuildMenus();
    BuildStatusBar();
    // Comes last, so that the size hint takes in the form, the menus and the status bar.
    resize(sizeHint());
}

void CMainFrame::BuildMenus() {
    std::array<QMenu*, kMenus.size()> menus{};
    for (std::size_t i = 0; i < kMenus.size(); ++i)
        menus[i] = menuBar()->addMenu(Qs(kMenus[i]));
    for (const MenuRow& row : kMenuRows) {
        QMenu* menu = menus[row.menu];
        if (!row.labelUtf8) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(Qs(row.labelUtf8));
        action->setStatusTip(Qs(row.promptUtf8));
        // The text after the tab in a label is for display; the key works because it is set here.
        if (row.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        connect(action, &QAction::triggered, this, row.command);
    }
}

// The message pane reads "ﾚﾃﾞｨ" whenever no menu prompt covers it.
void CMainFrame::BuildStatusBar() {
    auto* ready = new QLabel(Qs("ﾚﾃﾞｨ"));
    ready->setObjectName(QStringLiteral("ready"));
    // A widget added with addWidget is hidden while a temporary message shows; a permanent one
    // would stay beside it.
    statusBar()->addWidget(ready, 1);
}

void CMainFrame::OnLoadSettings() {
    view_->LoadSettingsFile();
}

void CMainFrame::OnSaveSettings() {
    view_->SaveSettingsFile();
}

void CMainFrame::OnImportKagSystem() {
    view_->ImportKagSystem();
}

void CMainFrame::OnPlayGame() {
    view_->PlayGame();
}

void CMainFrame::OnMakeGamePackage() {
    view_->MakeGamePackage();
}

// Nothing is ever unsaved in the window, so nothing is asked.
void CMainFrame::OnAppExit() {
    close();
}

void CMainFrame::OnAppAbout() {
    // exec() returns once the box is closed, so the dialog can live on the stack.
    CAboutDlg about(this);
    about.exec();
}

}  // namespace talvera
