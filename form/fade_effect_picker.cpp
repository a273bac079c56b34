/*
 * Keeps two combo boxes and one fade of the settings in step, in both directions. A user's choice
 * goes through the setters named in FadeFields, and Show brings the stored values back into the
 * lists. The member pointers let the same class serve either fade. Show and FillOptions block a
 * list's signals while they change it, so that showing a value does not count as choosing it.
 */
#include "form/fade_effect_picker.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>

#include "form/qt_text.h"
#include "settings/fade_effects.h"

namespace talvera {

namespace {

// The picker keeps only a reference to its fields, so they live at namespace scope for the whole
// run.
const FadeFields kDefaultFade = {
    "defaultFade",
    &ConversionSettings::defaultFadeEffect,
    &ConversionSettings::defaultFadeOption,
    &ConversionSettings::SelectDefaultFadeEffect,
    &ConversionSettings::SelectDefaultFadeOption,
};

const FadeFields kCharFade = {
    "charFade",
    &ConversionSettings::charFadeEffect,
    &ConversionSettings::charFadeOption,
    &ConversionSettings::SelectCharFadeEffect,
    &ConversionSettings::SelectCharFadeOption,
};

}  // namespace

const FadeFields& DefaultFadeFields() {
    return kDefaultFade;
}
const FadeFields& CharFadeFields() {
    return kCharFade;
}

FadeEffectPicker::FadeEffectPicker(SettingsBinder& binder, const FadeFields& fields,
                                   QWidget* parent)
    : QWidget(parent),
      settings_(binder.Settings()),
      fields_(fields),
      effects_(new QComboBox(this)),
      options_(new QComboBox(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(effects_);
    layout->addWidget(options_);
    effects_->setObjectName(QString::fromLatin1(fields.name) + QStringLiteral("Effect"));
    options_->setObjectName(QString::fromLatin1(fields.name) + QStringLiteral("Option"));
    // Filled before the connections are made: the first item added to an empty list becomes
    // current, and a connected list would report it as a choice of effect 0.
    for (const FadeEffect& effect : FadeEffects())
        effects_->addItem(Qs(effect.labelUtf8));
    connect(effects_, &QComboBox::currentIndexChanged, this, &FadeEffectPicker::OnEffectChosen);
    connect(options_, &QComboBox::currentIndexChanged, this, &FadeEffectPicker::OnOptionChosen);
    binder.OnRefresh([this] { Show(); });
}

// The lists go with the QWidget part of this object, after the picker's own part is gone;
// what they report on their way out must not reach the picker.
FadeEffectPicker::~FadeEffectPicker() {
    effects_->blockSignals(true);
    options_->blockSignals(true);
}

void FadeEffectPicker::OnEffectChosen(int effect) {
    (settings_.*fields_.selectEffect)(effect);
    // Comes after the setter, because the effect and option are read back from the settings.
    FillOptions();
}

void FadeEffectPicker::OnOptionChosen(int option) {
    (settings_.*fields_.selectOption)(option);
}

// The sub-option list offers the labels of the selected effect; shows the selected option.
void FadeEffectPicker::FillOptions() {
    // clear and the first addItem both move the current index, which would otherwise reach
    // OnOptionChosen as the user's choice.
    const QSignalBlocker quiet(options_);
    options_->clear();
    const std::optional<int> effect = settings_.*fields_.effect;
    const auto effects = FadeEffects();
    if (effect && *effect >= 0 && *effect < static_cast<int>(effects.size())) {
        for (const char* option : effects[*effect].optionsUtf8)
            options_->addItem(Qs(option));
    }
    // An unset option gives -1, which selects nothing; an unset or out-of-range effect has left
    // the list empty anyway.
    options_->setCurrentIndex((settings_.*fields_.option).value_or(-1));
}

void FadeEffectPicker::Show() {
    {
        // With the signal blocked OnEffectChosen does not run, so FillOptions has to be called by
        // hand below.
        const QSignalBlocker quiet(effects_);
        effects_->setCurrentIndex((settings_.*fields_.effect).value_or(-1));
    }
    FillOptions();
}

}  // namespace talvera
