// The form: the input and output boxes, the eight tabs, the status line and the convert
// button. It owns the settings and the inventory of the process and is the host of every
// conversion run.
#pragma once

#include <QWidget>
#include <string>

#include "convert/job_host.h"
#include "form/dialogs.h"
#include "form/game_packer.h"
#include "form/game_player.h"
#include "form/kag_system.h"
#include "form/settings_binder.h"
#include "form/tab_pages.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace talvera {

class CheckPage;

// The filter of the input picker.
const FileFilter& ScriptFilter();

class CTalveraView : public QWidget, public JobHost {
    Q_OBJECT
  public:
    // programFolder: the folder holding "template" and "system", ending with the separator.
    CTalveraView(Dialogs& dialogs, std::string programFolder, QWidget* parent = nullptr);

    // JobHost
    ConversionSettings& Settings() override { return settings_; }
    ScriptInventory& Inventory() override { return inventory_; }
    void SetStatus(const std::string& text) override;
    std::string ReadErrorLog() override;
    void WriteErrorLog(const std::string& text) override;
    bool AskYesNo(const std::string& text) override;
    void ShowMessage(const std::string& text) override;
    void SetRunning(bool running) override;
    void ShowErrorLog() override;
    void StageEnded() override;

    void ShowTab(int index);
    // Waits while the status line stays painted; the user's input waits too.
    void Pause(int milliseconds);

    QTabWidget* Tabs() const { return tabs_; }
    const std::string& ResourceFolder() const { return programFolder_; }

    // Takes the script at the path as the input and scans it, as the input picker does.
    void OpenInputScript(const QString& path);

  public slots:
    void PickInputScript();
    void LoadSettingsFile();
    void SaveSettingsFile();
    void ImportKagSystem();
    void PlayGame();
    void MakeGamePackage();
    void Convert();

  private:
    QGroupBox* BuildInputOutput();
    QWidget* BuildTabs();
    QWidget* BuildRunRow();
    void WireInventoryLists();
    void WireErrorLog();
    void ShowStartItems();
    void ShowInventory();
    void TakeTypedInputPath();
    void SetInputEnabled(bool enabled);
    // Runs a job that reads the settings with the form's input shut.
    template <typename Job>
    void RunWithInputShut(Job job);
    void Repaint();

    Dialogs& dialogs_;
    std::string programFolder_;
    ConversionSettings settings_;
    ScriptInventory inventory_;
    SettingsBinder binder_;
    KagSystem kagSystem_;
    GamePlayer gamePlayer_;
    GamePacker gamePacker_;
    // The input path that was last taken (picked, or typed and confirmed) and scanned.
    std::string takenInputPath_;
    FormParts parts_;
    QGroupBox* inputOutput_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    CheckPage* checkPage_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* convert_ = nullptr;
    // The error log as the core keeps it (CR LF line ends); the box shows it with plain
    // line breaks.
    std::string errorLog_;
    bool showingErrorLog_ = false;
    bool running_ = false;
};

}  // namespace talvera
