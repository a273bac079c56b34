#include "form/system_dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

#include "form/qt_text.h"

namespace talvera {

namespace {

// Qt reads the patterns of a filter separated by spaces, where the description shows them
// separated by ";".
QString QtNameFilter(const FileFilter& filter) {
    QString description = Qs(filter.descriptionUtf8);
    const int open = description.lastIndexOf(u'(');
    if (open >= 0)
        description.truncate(open);
    return description.trimmed() + QStringLiteral(" (") +
           QString::fromLatin1(filter.patterns).replace(u';', u' ') + u')';
}

QString RunFileDialog(QWidget* parent, const FileFilter& filter, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilter(QtNameFilter(filter));
    dialog.setDefaultSuffix(QString::fromLatin1(filter.defaultSuffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

}  // namespace

QString SystemDialogs::OpenFile(QWidget* parent, const FileFilter& filter) {
    return RunFileDialog(parent, filter, QFileDialog::AcceptOpen);
}

QString SystemDialogs::SaveFile(QWidget* parent, const FileFilter& filter) {
    return RunFileDialog(parent, filter, QFileDialog::AcceptSave);
}

QString SystemDialogs::ChooseFolder(QWidget* parent, const QString& title) {
    const QString folder =
        QFileDialog::getExistingDirectory(parent, title, QString(), QFileDialog::ShowDirsOnly);
    return QDir::toNativeSeparators(folder);
}

QColor SystemDialogs::ChooseColour(QWidget* parent) {
    return QColorDialog::getColor(Qt::white, parent);
}

void SystemDialogs::ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, ApplicationCaption(), text, QMessageBox::Ok, parent);
    box.exec();
}

bool SystemDialogs::AskYesNo(QWidget* parent, const QString& text) {
    return QMessageBox::question(parent, ApplicationCaption(), text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace talvera
