/*
 * Takes the user from the menu item to a written package. Pack stops at the first thing that rules
 * it out: no project, a No to packing with errors, or no folder chosen. After that it asks the
 * player for an engine and hands the request to PackGame, which reports back through FormPackHost
 * while it runs. The outcome then decides whether the user sees a message, a warning or only a
 * status text.
 */
#include "form/game_packer.h"

#include "engine/engine_launch.h"
#include "form/game_player.h"
#include "form/qt_text.h"
#include "pack/pack_job.h"

namespace talvera {

namespace {

// The packing's progress in the status line and its question in a message box.
class FormPackHost final : public PackHost {
  public:
    // Borrows its arguments, showStatus by reference too, so the host must not outlive the
    // GamePacker; Pack keeps it on its own stack.
    FormPackHost(Dialogs& dialogs, QWidget* owner,
                 const std::function<void(const std::string&)>& showStatus)
        : dialogs_(dialogs), owner_(owner), showStatus_(showStatus) {}

    void ShowProgress(const std::string& status, int percent) override {
        showStatus_(PackStatus(status, percent));
    }
    bool AskYesNo(const std::string& question) override {
        return dialogs_.AskYesNo(owner_, ToQt(question));
    }

  private:
    Dialogs& dialogs_;
    QWidget* owner_;
    const std::function<void(const std::string&)>& showStatus_;
};

}  // namespace

QString ScriptErrorsQuestion(std::size_t errors) {
    return Qs("台本には、ゲームを止めるか壊すｴﾗｰが %1 件あります（ﾀﾌﾞ「ﾁｪｯｸ」）。\n"
              "このまま配布用ﾊﾟｯｹｰｼﾞを作成しますか？")
        .arg(errors);
}

QString PackFolderTitle() {
    return Qs("配布用ﾊﾟｯｹｰｼﾞの出力先ﾌｫﾙﾀﾞを選んでください");
}

std::string PackStatus(const std::string& status, int percent) {
    return status + " (" + std::to_string(percent) + "%)";
}

GamePacker::GamePacker(Dialogs& dialogs, QWidget* owner, GamePlayer& player,
                       std::function<void(const std::string&)> showStatus)
    : dialogs_(dialogs), owner_(owner), player_(player), showStatus_(std::move(showStatus)) {}

void GamePacker::Pack(const ConversionSettings& settings, std::size_t scriptErrors) {
    const fs::path project = ProjectOf(settings);
    // Only a missing project stops here; one without the KAG system goes on to PackGame.
    if (CheckProject(project) == ProjectState::NotAProject) {
        dialogs_.ShowWarning(owner_, NoProjectMessage());
        return;
    }
    if (scriptErrors > 0 && !dialogs_.AskYesNo(owner_, ScriptErrorsQuestion(scriptErrors)))
        return;
    const QString folder = dialogs_.ChooseFolder(owner_, PackFolderTitle());
    if (folder.isEmpty())
        return;
    PackRequest request;
    request.project = project;
    request.outputFolder = fs::path(folder.toStdU16String());
    // Asked after the folder, so that a cancelled folder dialog brings up no engine question.
    // Without an engine the request still goes to PackGame.
    request.engine = player_.Engine();
    request.zip = true;
    FormPackHost host(dialogs_, owner_, showStatus_);
    const PackReport report = PackGame(request, host);
    switch (report.outcome) {
        case PackOutcome::Packed:
            dialogs_.ShowMessage(owner_, ToQt(report.message));
            return;
        case PackOutcome::Declined:
            showStatus_(report.message);
            return;
        case PackOutcome::Refused:
        case PackOutcome::Failed:
            // Clears the last progress text, which would otherwise stay behind the warning.
            showStatus_(std::string());
            dialogs_.ShowWarning(owner_, ToQt(report.message));
            return;
    }
}

}  // namespace talvera
