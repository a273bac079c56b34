/*
 * Edits the layer number of one character and stays open on OK until the box holds an integer.
 */
#include "form/layer_dlg.h"

#include "form/number_spin_box.h"

namespace talvera {

CLayerDlg::CLayerDlg(Dialogs& dialogs, const QString& name, int layer, QWidget* parent)
    : EditorDialog(dialogs, "ｷｬﾗｸﾀ-名とﾚｲﾔNoの関連付け", parent),
      layerBox_(new NumberSpinBox(1, 16, this)),
      layer_(layer) {
    layerBox_->setObjectName(QStringLiteral("layer"));
    // The layer is set as text because a stored one, such as 40, may lie outside the box's 1 to
    // 16.
    layerBox_->SetText(QString::number(layer));
    AddRow("ｷｬﾗｸﾀｰ名:", NameBox(name));
    AddRow("ﾚｲﾔNo:", layerBox_);
    AddButtons();
}

void CLayerDlg::accept() {
    const std::optional<int> layer = ReadInteger(*layerBox_);
    if (!layer)
        return;
    layer_ = *layer;
    EditorDialog::accept();
}

}  // namespace talvera
