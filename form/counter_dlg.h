// The counter editor: the initial value of a counter and whether it carries over into the
// next play.
#pragma once

#include "form/editor_dialog.h"

class QCheckBox;

namespace talvera {

class CCounterDlg : public EditorDialog {
    Q_OBJECT
  public:
    CCounterDlg(Dialogs& dialogs, const QString& name, int initialValue, bool carryOver,
                QWidget* parent = nullptr);

    int InitialValue() const { return initialValue_; }
    bool CarryOver() const { return carryOver_; }

    void accept() override;

  private:
    NumberSpinBox* valueBox_;
    QCheckBox* carryOverBox_;
    int initialValue_;
    bool carryOver_;
};

}  // namespace talvera
