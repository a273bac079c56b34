// The dialogs of the desktop: Qt's file, folder and colour dialogs and message boxes, in
// Japanese once Qt's translations are loaded (app/qt_translations.h).
#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <memory>

#include "form/dialogs.h"

namespace talvera {

class SystemDialogs final : public Dialogs {
  public:
    QString OpenFile(QWidget* parent, const FileFilter& filter) override;
    QString SaveFile(QWidget* parent, const FileFilter& filter) override;
    QString ChooseFolder(QWidget* parent, const QString& title) override;
    QColor ChooseColour(QWidget* parent) override;
    void ShowMessage(QWidget* parent, const QString& text) override;
    void ShowWarning(QWidget* parent, const QString& text) override;
    bool AskYesNo(QWidget* parent, const QString& text) override;
};

// The dialogs as SystemDialogs shows them, not yet shown (for pictures of them, and tests).
// The file dialog offers the filter under its own description ("画像ファイル
// (*.bmp;*.jpg;*.png)"); the question has "いいえ" as its default button: what it asks
// before is always something that cannot be undone.
std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, const FileFilter& filter,
                                            QFileDialog::AcceptMode mode);
std::unique_ptr<QMessageBox> MakeQuestionBox(QWidget* parent, const QString& text);

}  // namespace talvera
