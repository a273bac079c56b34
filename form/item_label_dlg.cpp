/*
 * Edits the label of one item and closes on OK only when the text can be converted for the
 * inventory; otherwise it shows why and stays open.
 */
#include "form/item_label_dlg.h"

#include <QLineEdit>

#include "form/qt_text.h"

namespace talvera {

CItemLabelDlg::CItemLabelDlg(Dialogs& dialogs, const QString& name, const QString& label,
                             QWidget* parent)
    : EditorDialog(dialogs, "ｱｲﾃﾑ名の変更", parent), labelBox_(new QLineEdit(label, this)) {
    labelBox_->setObjectName(QStringLiteral("label"));
    labelBox_->setMinimumWidth(200);
    AddRow("ｱｲﾃﾑ名:", NameBox(name));
    AddRow("ﾗﾍﾞﾙ:", labelBox_);
    AddButtons();
}

void CItemLabelDlg::accept() {
    const std::optional<std::string> label = FromQt(labelBox_->text());
    if (!label) {
        dialogs_.ShowMessage(this, RefusalMessage(labelBox_->text()));
        return;
    }
    // Label() stays empty until this point, even when the box opened with a label, so it is
    // meaningful only after the dialog was accepted.
    label_ = *label;
    EditorDialog::accept();
}

}  // namespace talvera
