/*
 * Runs the main view: it builds the form, keeps the settings, inventory and error log it shows,
 * and starts scanning, loading, saving, playing, packing and converting. An input script, picked
 * or typed, goes through OpenInputScript, which scans it and then refreshes the bound controls,
 * lists and check page. Converting and packing go through RunWithInputShut, called on the GUI
 * thread, so the progress methods call Repaint to keep the window drawn. Two flags guard against
 * re-entry: running_ for a run and showingErrorLog_ for log text the program writes itself.
 */
#include "form/talvera_view.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QThread>
#include <QVBoxLayout>
#include <system_error>

#include "base/cp932.h"
#include "convert/conversion_job.h"
#include "form/check_page.h"
#include "form/inventory_editors.h"
#include "form/inventory_rows.h"
#include "form/qt_text.h"
#include "form/report_list.h"
#include "settings/scan.h"
#include "settings/settings_file.h"

namespace talvera {

namespace {

constexpr FileFilter kSettingsFilter = {"Talvera設定ﾌｧｲﾙ (*.txt)", "*.txt", "txt"};

// A path chosen in a dialog as the platform's path (it need not fit code page 932).
fs::path FsPathOf(const QString& path) {
    return fs::path(path.toStdU16String());
}

}  // namespace

const FileFilter& ScriptFilter() {
    static constexpr FileFilter kScriptFilter = {"ﾃｷｽﾄﾌｧｲﾙ (*.txt)", "*.txt", "txt"};
    return kScriptFilter;
}

CTalveraView::CTalveraView(Dialogs& dialogs, std::string programFolder, QWidget* parent)
    : QWidget(parent),
      dialogs_(dialogs),
      programFolder_(std::move(programFolder)),
      binder_(settings_, dialogs, this),
      kagSystem_(dialogs, this, programFolder_),
      gamePlayer_(dialogs, this),
      gamePacker_(dialogs, this, gamePlayer_,
                  [this](const std::string& text) { SetStatus(text); }) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildInputOutput());
    layout->addWidget(BuildTabs(), 1);
    layout->addWidget(BuildRunRow());
    // The builders above come first because they create the lists and the log wired here. Refresh
    // runs its callbacks in the order added, so the lists are filled before the check page is
    // brought up to date.
    WireInventoryLists();
    WireErrorLog();
    binder_.OnRefresh([this] { ShowInventory(); });
    binder_.OnRefresh([this] { checkPage_->Refresh(); });
    binder_.Refresh();
    ShowTab(0);
}

QGroupBox* CTalveraView::BuildInputOutput() {
    inputOutput_ = new QGroupBox(Qs("入出力情報の設定"));
    auto* grid = new QGridLayout(inputOutput_);
    auto* pickInput = new QPushButton(Qs("参照"));
    pickInput->setObjectName(QStringLiteral("inputPathPicker"));
    connect(pickInput, &QPushButton::clicked, this, &CTalveraView::PickInputScript);
    QLineEdit* inputPath = binder_.Text("inputPath", &ConversionSettings::inputPath);
    // The binder writes the field while the user types, so when editing ends settings_.inputPath
    // already holds the text to take.
    connect(inputPath, &QLineEdit::editingFinished, this, &CTalveraView::TakeTypedInputPath);
    grid->addWidget(new QLabel(Qs("入力ﾌｧｲﾙ:")), 0, 0);
    grid->addWidget(inputPath, 0, 1);
    grid->addWidget(pickInput, 0, 2);
    grid->addWidget(new QLabel(Qs("出力ﾌｫﾙﾀﾞ:")), 1, 0);
    grid->addWidget(binder_.Text("outputFolder", &ConversionSettings::outputFolder), 1, 1);
    grid->addWidget(binder_.FolderPicker("outputFolderPicker", &ConversionSettings::outputFolder),
                    1, 2);
    grid->setColumnStretch(1, 1);
    return inputOutput_;
}

QWidget* CTalveraView::BuildTabs() {
    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("tabs"));
    tabs_->setUsesScrollButtons(false);  // every tab caption in sight
    for (const TabPage& page : TabPages()) {
        tabs_->addTab(page.build(binder_, parts_), Qs(page.captionUtf8));
    }
    checkPage_ = new CheckPage(settings_, inventory_, dialogs_, programFolder_);
    tabs_->addTab(checkPage_, checkPage_->Caption());
    connect(checkPage_, &CheckPage::CaptionChanged, this, [this](const QString& caption) {
        // The index is looked up and not fixed, so the caption follows the page wherever it stands
        // among the tabs.
        tabs_->setTabText(tabs_->indexOf(checkPage_), caption);
    });
    return tabs_;
}

QWidget* CTalveraView::BuildRunRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("status"));
    convert_ = new QPushButton(Qs("変換開始"));
    convert_->setObjectName(QStringLiteral("convert"));
    connect(convert_, &QPushButton::clicked, this, &CTalveraView::Convert);
    layout->addWidget(status_, 1);
    layout->addWidget(convert_);
    return row;
}

void CTalveraView::WireInventoryLists() {
    const InventoryEditing editing{inventory_, dialogs_, this};
    const auto wire = [this, editing](ReportList* list, auto edit) {
        // editing, list and edit are captured by copy because this function has returned by the
        // time a row is double-clicked. The check page is refreshed since the edit may have
        // changed the inventory.
        connect(list, &ReportList::RowDoubleClicked, this, [this, editing, list, edit](int row) {
            edit(editing, *list, row);
            checkPage_->Refresh();
        });
    };
    wire(parts_.characters, EditCharacter);
    wire(parts_.counters, EditCounter);
    wire(parts_.items, EditItem);
    connect(parts_.startItem, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Qt reports -1 when nothing is selected, stored as no start item; index 2 is stored as 2.
        settings_.startItem = index >= 0 ? std::optional<int>(index) : std::nullopt;
        checkPage_->Refresh();
    });
}

// The user may edit the log; what code page 932 cannot hold is refused like any other text.
void CTalveraView::WireErrorLog() {
    connect(parts_.errorLog, &QPlainTextEdit::textChanged, this, [this] {
        if (showingErrorLog_)
            return;
        std::string typed;
        if (!binder_.StoreText(parts_.errorLog->toPlainText(), typed)) {
            // The last accepted log goes back into the box, undoing the refused edit.
            WriteErrorLog(errorLog_);
            return;
        }
        // The box separates lines with \n alone while errorLog_ keeps \r\n: "a\nb" is stored as
        // "a\r\nb". WriteErrorLog does the reverse.
        errorLog_ = cp932::ReplaceAll(typed, "\n", "\r\n");
    });
}

void CTalveraView::ShowStartItems() {
    // clear() and the first addItem can change the current index; unblocked, those signals would
    // overwrite settings_.startItem before the last line reads it.
    const QSignalBlocker quiet(parts_.startItem);
    parts_.startItem->clear();
    for (const ItemEntry& item : inventory_.Items())
        parts_.startItem->addItem(ToQt(item.name));
    parts_.startItem->setCurrentIndex(settings_.startItem.value_or(-1));
}

void CTalveraView::ShowInventory() {
    parts_.characters->SetRows(CharacterRows(inventory_));
    parts_.counters->SetRows(CounterRows(inventory_));
    parts_.items->SetRows(ItemRows(inventory_));
    ShowStartItems();
}

void CTalveraView::SetStatus(const std::string& text) {
    status_->setText(ToQt(text));
    Repaint();
}

std::string CTalveraView::ReadErrorLog() {
    return errorLog_;
}

void CTalveraView::WriteErrorLog(const std::string& text) {
    // text may be errorLog_ itself, when an edit is refused; assigning a string to itself leaves
    // it unchanged.
    errorLog_ = text;
    // setPlainText emits textChanged at once; the flag makes the handler ignore it, so the stored
    // log is not replaced by what the box gives back.
    showingErrorLog_ = true;
    parts_.errorLog->setPlainText(ToQt(cp932::ReplaceAll(text, "\r\n", "\n")));
    showingErrorLog_ = false;
    Repaint();
}

bool CTalveraView::AskYesNo(const std::string& text) {
    return dialogs_.AskYesNo(this, ToQt(text));
}

void CTalveraView::ShowMessage(const std::string& text) {
    dialogs_.ShowMessage(this, ToQt(text));
}

// While a run goes on the convert button is shut and says so.
void CTalveraView::SetRunning(bool running) {
    convert_->setEnabled(!running);
    convert_->setText(running ? Qs("処理中") : Qs("処理開始"));
    Repaint();
}

void CTalveraView::ShowErrorLog() {
    ShowTab(kErrorLogTab);
}

// Half a second after each stage that changes the status line, for the user to read it.
void CTalveraView::StageEnded() {
    constexpr int kStagePauseMilliseconds = 500;
    Pause(kStagePauseMilliseconds);
}

void CTalveraView::ShowTab(int index) {
    tabs_->setCurrentIndex(index);
}

void CTalveraView::Pause(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    // Sleeps in steps of at most 20 ms and repaints between them. With 500 ms asked and 490
    // elapsed, the last sleep is 10 ms.
    for (qint64 left = milliseconds; left > 0; left = milliseconds - timer.elapsed()) {
        Repaint();
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, 20)));
    }
}

void CTalveraView::Repaint() {
    // Key presses and clicks stay in Qt's queue, so drawing progress does not start another action
    // in the middle of a run.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CTalveraView::OpenInputScript(const QString& path) {
    const std::optional<std::string> inputPath = FromQt(path);
    const std::optional<std::string> inputFileName = FromQt(QFileInfo(path).fileName());
    // Both conversions are checked before anything is stored, so a refused path leaves the
    // settings and inventory as they were.
    if (!inputPath || !inputFileName) {
        dialogs_.ShowMessage(this, RefusalMessage(path));
        return;
    }
    settings_.inputPath = *inputPath;
    settings_.inputFileName = *inputFileName;
    // Remembered even if the scan refuses the file: leaving the box again unchanged then neither
    // scans again nor repeats the message.
    takenInputPath_ = settings_.inputPath;
    const ScanReport scan = Scan(settings_.inputPath, inventory_, settings_.startItem,
                                 [this](const std::string& text) { SetStatus(text); });
    binder_.Refresh();
    if (!scan.refusal.empty())
        ShowMessage(scan.refusal);
}

// A typed path is taken as the picker takes one, once the typing is done: without its file
// name the project would be named "_kr" and no asset would be found. Leaving the box
// unchanged keeps the inventory and its edits.
void CTalveraView::TakeTypedInputPath() {
    if (running_ || settings_.inputPath == takenInputPath_)
        return;
    OpenInputScript(ToQt(settings_.inputPath));
}

void CTalveraView::PickInputScript() {
    const QString path = dialogs_.OpenFile(this, ScriptFilter());
    if (!path.isEmpty())
        OpenInputScript(path);
}

void CTalveraView::LoadSettingsFile() {
    const QString path = dialogs_.OpenFile(this, kSettingsFilter);
    if (path.isEmpty())
        return;
    const std::string message = LoadMessage(LoadSettings(FsPathOf(path), settings_, inventory_));
    binder_.Refresh();
    if (!message.empty())
        ShowMessage(message);
}

void CTalveraView::SaveSettingsFile() {
    const QString path = dialogs_.SaveFile(this, kSettingsFilter);
    if (path.isEmpty())
        return;
    // A file the author keeps: a conversion must not delete the folder that holds it.
    if (SaveSettings(FsPathOf(path), settings_, inventory_)) {
        std::error_code error;
        settings_.settingsFile = fs::absolute(FsPathOf(path), error);
    }
}

void CTalveraView::ImportKagSystem() {
    kagSystem_.Import();
}

void CTalveraView::PlayGame() {
    // An action can start while the path box still has the focus, before editingFinished, so the
    // typed path is taken here first.
    TakeTypedInputPath();
    gamePlayer_.Play(settings_);
}

void CTalveraView::MakeGamePackage() {
    // The check report is read inside the job, after a typed path has been taken and the check
    // page refreshed for it.
    RunWithInputShut([this] { gamePacker_.Pack(settings_, checkPage_->Report().errors); });
}

void CTalveraView::Convert() {
    RunWithInputShut([this] {
        kagSystem_.WarnOnceIfMissing();
        SystemClock clock;
        ConversionJob(*this, programFolder_, clock).Run();
    });
}

template <typename Job>
void CTalveraView::RunWithInputShut(Job job) {
    if (running_)
        return;
    // Must come before running_ is set, because TakeTypedInputPath does nothing during a run.
    TakeTypedInputPath();
    // Set before the input is shut: disabling the path box takes its focus away and can emit
    // editingFinished, which must not start a scan now.
    running_ = true;
    SetInputEnabled(false);
    job();
    SetInputEnabled(true);
    running_ = false;
}

// While a run goes on the form takes no input: the settings must not change under it.
void CTalveraView::SetInputEnabled(bool enabled) {
    // The run row lies outside both; SetRunning shuts its button.
    inputOutput_->setEnabled(enabled);
    tabs_->setEnabled(enabled);
}

}  // namespace talvera
