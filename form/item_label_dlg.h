// The item editor: the caption written after an item's scenario label.
#pragma once

#include <string>

#include "form/editor_dialog.h"

namespace talvera {

class CItemLabelDlg : public EditorDialog {
    Q_OBJECT
  public:
    CItemLabelDlg(Dialogs& dialogs, const QString& name, const QString& label,
                  QWidget* parent = nullptr);

    // The label in code page 932, as accepted.
    const std::string& Label() const { return label_; }

    void accept() override;

  private:
    QLineEdit* labelBox_;
    std::string label_;
};

}  // namespace talvera
