/*
 * Implements the Dialogs interface with Qt's dialogs, each call blocking until the user has
 * answered. Opening and saving share RunFileDialog, which gets a configured dialog from
 * MakeFileDialog, and AskYesNo runs the box that MakeQuestionBox builds, so the two Make functions
 * give what is really shown. Paths come back with the platform's separators, and a cancelled file
 * or folder choice comes back as an empty string.
 */
#include "form/system_dialogs.h"

#include <QColorDialog>

#include "form/qt_text.h"

namespace talvera {

namespace {

// The platform's own dialogs follow the desktop's language; Qt's follow the program's. On
// Windows the platform's are what users know, and a Japanese Windows speaks Japanese.
#ifdef _WIN32
constexpr QFileDialog::Options kFileDialogOptions = {};
constexpr QColorDialog::ColorDialogOptions kColourDialogOptions = {};
#else
constexpr QFileDialog::Options kFileDialogOptions = QFileDialog::DontUseNativeDialog;
constexpr QColorDialog::ColorDialogOptions kColourDialogOptions = QColorDialog::DontUseNativeDialog;
#endif

// Qt reads the patterns of a filter from its last parentheses, separated by spaces. The
// description ("画像ファイル (*.bmp;*.jpg;*.png)") stays whole in front of them and is all the
// user sees: the details are hidden.
QString QtNameFilter(const FileFilter& filter) {
    // For the patterns "*.bmp;*.jpg" described as "Images (*.bmp;*.jpg)" this gives "Images
    // (*.bmp;*.jpg) (*.bmp *.jpg)"; hiding the details removes just the last pair.
    return Qs(filter.descriptionUtf8) + QStringLiteral(" (") +
           QString::fromLatin1(filter.patterns).replace(u';', u' ') + u')';
}

QString RunFileDialog(QWidget* parent, const FileFilter& filter, QFileDialog::AcceptMode mode) {
    const std::unique_ptr<QFileDialog> dialog = MakeFileDialog(parent, filter, mode);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog->selectedFiles().constFirst());
}

void RunMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, ApplicationCaption(), text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace

std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, const FileFilter& filter,
                                            QFileDialog::AcceptMode mode) {
    auto dialog = std::make_unique<QFileDialog>(parent);
    dialog->setOptions(kFileDialogOptions | QFileDialog::HideNameFilterDetails);
    dialog->setAcceptMode(mode);
    // Opening accepts one file that exists; saving must also accept a name that does not exist
    // yet.
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    dialog->setNameFilter(QtNameFilter(filter));
    // With the suffix "txt", a name typed as "a" comes back as "a.txt".
    dialog->setDefaultSuffix(QString::fromLatin1(filter.defaultSuffix));
    return dialog;
}

std::unique_ptr<QMessageBox> MakeQuestionBox(QWidget* parent, const QString& text) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, ApplicationCaption(), text,
                                             QMessageBox::Yes | QMessageBox::No, parent);
    box->setDefaultButton(QMessageBox::No);
    // Closing the box with Escape or its title bar thus counts as No.
    box->setEscapeButton(QMessageBox::No);
    return box;
}

QString SystemDialogs::OpenFile(QWidget* parent, const FileFilter& filter) {
    return RunFileDialog(parent, filter, QFileDialog::AcceptOpen);
}

QString SystemDialogs::SaveFile(QWidget* parent, const FileFilter& filter) {
    return RunFileDialog(parent, filter, QFileDialog::AcceptSave);
}

QString SystemDialogs::ChooseFolder(QWidget* parent, const QString& title) {
    const QString folder = QFileDialog::getExistingDirectory(
        parent, title, QString(), kFileDialogOptions | QFileDialog::ShowDirsOnly);
    return QDir::toNativeSeparators(folder);
}

// White is the colour first selected. Cancelling returns an invalid QColor, so a caller must test
// isValid() before using it.
QColor SystemDialogs::ChooseColour(QWidget* parent) {
    return QColorDialog::getColor(Qt::white, parent, QString(), kColourDialogOptions);
}

void SystemDialogs::ShowMessage(QWidget* parent, const QString& text) {
    RunMessageBox(parent, QMessageBox::NoIcon, text);
}

void SystemDialogs::ShowWarning(QWidget* parent, const QString& text) {
    RunMessageBox(parent, QMessageBox::Warning, text);
}

bool SystemDialogs::AskYesNo(QWidget* parent, const QString& text) {
    // The temporary box lives until the end of this statement, so it outlasts exec(); a result
    // other than Yes gives false.
    return MakeQuestionBox(parent, text)->exec() == QMessageBox::Yes;
}

}  // namespace talvera
