/*
 * Edits a counter's starting value and its carry-over flag. The boxes start from the values passed
 * in, and the members change only on accept, so a cancelled dialog leaves them as they were.
 */
#include "form/counter_dlg.h"

#include <QCheckBox>

#include "form/number_spin_box.h"
#include "form/qt_text.h"

namespace talvera {

CCounterDlg::CCounterDlg(Dialogs& dialogs, const QString& name, int initialValue, bool carryOver,
                         QWidget* parent)
    : EditorDialog(dialogs, "ｶｳﾝﾀ編集", parent),
      valueBox_(new NumberSpinBox(0, 10000, this)),
      carryOverBox_(new QCheckBox(Qs("2回目以降のﾌﾟﾚｲに繰り越す"), this)),
      initialValue_(initialValue),
      carryOver_(carryOver) {
    valueBox_->setObjectName(QStringLiteral("initialValue"));
    valueBox_->SetText(QString::number(initialValue));
    carryOverBox_->setObjectName(QStringLiteral("carryOver"));
    carryOverBox_->setChecked(carryOver);
    AddRow("ｶｳﾝﾀ名:", NameBox(name));
    AddRow("初期値:", valueBox_);
    AddRow("ｶｳﾝﾀの繰越:", carryOverBox_);
    AddButtons();
}

void CCounterDlg::accept() {
    const std::optional<int> value = ReadInteger(*valueBox_);
    // Returns before the base class closes the dialog, so after a failed read it stays open and
    // neither member has changed.
    if (!value)
        return;
    initialValue_ = *value;
    carryOver_ = carryOverBox_->isChecked();
    EditorDialog::accept();
}

}  // namespace talvera
