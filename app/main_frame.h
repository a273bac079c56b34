// The main window: the menu, the status bar with its prompts, and the form.
#pragma once

#include <QMainWindow>
#include <string>

#include "form/dialogs.h"

namespace talvera {

class CTalveraView;

class CMainFrame : public QMainWindow {
    Q_OBJECT
  public:
    CMainFrame(Dialogs& dialogs, std::string programFolder, QWidget* parent = nullptr);

    CTalveraView& View() const { return *view_; }

  public slots:
    void OnLoadSettings();
    void OnSaveSettings();
    void OnImportKagSystem();
    void OnPlayGame();
    void OnMakeGamePackage();
    void OnAppExit();
    void OnAppAbout();

  private:
    void BuildMenus();
    void BuildStatusBar();

    CTalveraView* view_;
};

}  // namespace talvera
