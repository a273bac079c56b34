/*
 * Builds the common frame of an editor on a two-column grid: each AddRow call appends a label and
 * its control below what is there, and AddButtons adds a row across both columns, so the order of
 * the calls is the order on screen.
 */
#include "form/editor_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "form/number_spin_box.h"
#include "form/qt_text.h"

namespace talvera {

// CustomizeWindowHint drops the default title bar buttons, so only the caption asked for here
// remains.
EditorDialog::EditorDialog(Dialogs& dialogs, const char* titleUtf8, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      dialogs_(dialogs),
      grid_(new QGridLayout(this)) {
    setWindowTitle(Qs(titleUtf8));
    setModal(true);
    grid_->setColumnStretch(1, 1);
}

void EditorDialog::AddRow(const char* labelUtf8, QWidget* control) {
    // rowCount is one past the last row, and an empty grid already counts one, so the first
    // control lands in row 1.
    const int row = grid_->rowCount();
    grid_->addWidget(new QLabel(Qs(labelUtf8), this), row, 0);
    grid_->addWidget(control, row, 1, Qt::AlignLeft);
}

void EditorDialog::AddButtons() {
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(Qs("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    // accept is virtual, so an editor's override runs when OK is pressed.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid_->addWidget(buttons, grid_->rowCount(), 0, 1, 2);
}

std::optional<int> EditorDialog::ReadInteger(const NumberSpinBox& box) {
    const std::optional<int> value = box.Value();
    if (!value)
        dialogs_.ShowMessage(this, Qs("整数を入力してください。"));
    return value;
}

QLineEdit* EditorDialog::NameBox(const QString& name) {
    // Has no parent yet; the layout that takes it, as in AddRow, gives it one.
    auto* box = new QLineEdit(name);
    box->setObjectName(QStringLiteral("name"));
    box->setReadOnly(true);
    box->setMinimumWidth(200);
    return box;
}

}  // namespace talvera
