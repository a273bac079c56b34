// What the three inventory editors share: a caption bar without a close box, rows of a label
// and a control, the buttons "OK" (default) and "ｷｬﾝｾﾙ", and the refusal of a value that is
// not an integer.
#pragma once

#include <QDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <optional>

#include "form/dialogs.h"

namespace talvera {

class NumberSpinBox;

class EditorDialog : public QDialog {
    Q_OBJECT
  protected:
    EditorDialog(Dialogs& dialogs, const char* titleUtf8, QWidget* parent);

    void AddRow(const char* labelUtf8, QWidget* control);
    // Adds the buttons below the rows; call after the last row.
    void AddButtons();
    // The box's integer, or nothing after telling the user "整数を入力してください。".
    std::optional<int> ReadInteger(const NumberSpinBox& box);
    // A read-only box holding a name from the script.
    static QLineEdit* NameBox(const QString& name);

    Dialogs& dialogs_;

  private:
    QGridLayout* grid_;
};

}  // namespace talvera
