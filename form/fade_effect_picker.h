// An effect list and the sub-option list beside it, bound to one fade of the settings.
// Choosing an effect offers its sub-options and selects the first.
#pragma once

#include <QWidget>
#include <optional>

#include "form/settings_binder.h"

class QComboBox;

namespace talvera {

// The fields and setters of one fade (the standard one or the characters').
struct FadeFields {
    const char* name;  // object-name prefix: name + "Effect", name + "Option"
    std::optional<int> ConversionSettings::*effect;
    std::optional<int> ConversionSettings::*option;
    void (ConversionSettings::*selectEffect)(int);
    void (ConversionSettings::*selectOption)(int);
};

const FadeFields& DefaultFadeFields();
const FadeFields& CharFadeFields();

// The two lists side by side.
class FadeEffectPicker : public QWidget {
    Q_OBJECT
  public:
    FadeEffectPicker(SettingsBinder& binder, const FadeFields& fields, QWidget* parent = nullptr);
    ~FadeEffectPicker() override;

    QComboBox* EffectList() const { return effects_; }
    QComboBox* OptionList() const { return options_; }

  private:
    void OnEffectChosen(int effect);
    void OnOptionChosen(int option);
    void FillOptions();
    void Show();

    ConversionSettings& settings_;
    const FadeFields& fields_;
    QComboBox* effects_;
    QComboBox* options_;
};

}  // namespace talvera
