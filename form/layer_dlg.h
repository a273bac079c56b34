// The character editor: the layer number on which a character is drawn.
#pragma once

#include "form/editor_dialog.h"

namespace talvera {

class CLayerDlg : public EditorDialog {
    Q_OBJECT
  public:
    CLayerDlg(Dialogs& dialogs, const QString& name, int layer, QWidget* parent = nullptr);

    int Layer() const { return layer_; }

    void accept() override;

  private:
    NumberSpinBox* layerBox_;
    int layer_;
};

}  // namespace talvera
