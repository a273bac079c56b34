// The about box: the program's icon, its version and a copyright line.
#pragma once

#include <QDialog>

namespace talvera {

// The version alone ("1.08"), as --version prints it.
QString VersionNumber();

// Shown in the about box and written into the head of every generated scenario.
QString VersionText();

class CAboutDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace talvera
