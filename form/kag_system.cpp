/*
 * Warns when the template of a conversion lacks the KAG3 scripts, and imports them from a folder
 * the user picks. The two share no state about the scripts: the warning looks at the folder on
 * disk, so it notices an earlier import by itself. Results are shown through Dialogs, while a
 * cancelled picker ends the import silently.
 */
#include "form/kag_system.h"

#include "base/template_folder.h"
#include "engine/kag_import.h"
#include "form/qt_text.h"

namespace talvera {

namespace {

QString ImportedMessage(const KagImportReport& report) {
    QString text = Qs("KAG %1 のシステムスクリプトを「%2」に取り込みました（%3 ファイル）。")
                       .arg(ToQt(report.kagVersion), PathText(report.destination))
                       .arg(report.copied.size());
    if (report.intoUserTemplate) {
        text +=
            Qs("\nインストールされたテンプレートには書き込めないため、あなた専用のテンプレート"
               "フォルダに取り込みました。これからの変換はこのフォルダを使います。");
    }
    return text;
}

}  // namespace

QString MissingKagSystemWarning(const QString& templateFolder) {
    return Qs("テンプレート「%1」に吉里吉里の KAG3 システムスクリプト（Initialize.tjs など）が"
              "ありません。このまま変換したゲームは起動しません。\nメニュー「ﾌｧｲﾙ」の"
              "「KAG3 システムの取り込み…」で、お手持ちの KAG3 の template フォルダから取り込んで"
              "ください。")
        .arg(templateFolder);
}

QString KagFolderPickerTitle() {
    return Qs("KAG3 の template フォルダの選択");
}

KagSystem::KagSystem(Dialogs& dialogs, QWidget* owner, std::string programFolder)
    : dialogs_(dialogs), owner_(owner), programFolder_(std::move(programFolder)) {}

void KagSystem::WarnOnceIfMissing() {
    if (warned_)
        return;
    // Looked up at each call and not kept, since an import can change which folder applies.
    const fs::path folder = ToFsPath(TemplateFolderFor(programFolder_));
    if (TemplateHasKagSystem(folder))
        return;
    // Set only when the warning is really shown; finding a complete template leaves the check
    // active for later conversions.
    warned_ = true;
    dialogs_.ShowWarning(owner_, MissingKagSystemWarning(PathText(folder)));
}

void KagSystem::Import() {
    const QString kagFolder = dialogs_.ChooseFolder(owner_, KagFolderPickerTitle());
    if (kagFolder.isEmpty())
        return;
    // The picked path is passed as UTF-16, so it does not depend on the local narrow encoding.
    // programFolder_ ends with its separator, which is why "template" can simply be appended.
    const KagImportReport report =
        ImportKagSystem(fs::path(kagFolder.toStdU16String()), ToFsPath(programFolder_ + "template"),
                        UserTemplateFolder());
    if (report.ok) {
        dialogs_.ShowMessage(owner_, ImportedMessage(report));
    } else {
        dialogs_.ShowWarning(owner_, ToQt(report.error));
    }
}

}  // namespace talvera
