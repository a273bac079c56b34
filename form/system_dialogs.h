// The dialogs of the desktop: Qt's file, folder and colour dialogs and message boxes.
#pragma once

#include "form/dialogs.h"

namespace talvera {

class SystemDialogs final : public Dialogs {
  public:
    QString OpenFile(QWidget* parent, const FileFilter& filter) override;
    QString SaveFile(QWidget* parent, const FileFilter& filter) override;
    QString ChooseFolder(QWidget* parent, const QString& title) override;
    QColor ChooseColour(QWidget* parent) override;
    void ShowMessage(QWidget* parent, const QString& text) override;
    bool AskYesNo(QWidget* parent, const QString& text) override;
};

}  // namespace talvera
