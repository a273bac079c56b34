// Makes the controls of the form that edit ConversionSettings, each bound to its field: a
// control writes its field whenever the user changes it, and Refresh shows every field again
// (after a settings file was loaded or a script scanned).
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "form/dialogs.h"
#include "settings/conversion_settings.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace talvera {

class ColourSwatch;
class NumberSpinBox;

using TextField = std::string ConversionSettings::*;
using FlagField = bool ConversionSettings::*;

class SettingsBinder {
  public:
    SettingsBinder(ConversionSettings& settings, Dialogs& dialogs, QWidget* owner);

    ConversionSettings& Settings() { return settings_; }
    Dialogs& UserDialogs() { return dialogs_; }
    QWidget* Owner() { return owner_; }

    // Each control gets the name as its object name.
    QLineEdit* Text(const char* name, TextField field);
    NumberSpinBox* Number(const char* name, TextField field, int minimum, int maximum);
    // after runs with the new state on a click and on every refresh.
    QCheckBox* Flag(const char* name, const char* captionUtf8, FlagField field,
                    std::function<void(bool)> after = {});
    ColourSwatch* Colour(const char* name, TextField field);
    // A "参照" button that fills the path field from a file dialog.
    QPushButton* FilePicker(const char* name, TextField field, const FileFilter& filter);
    QPushButton* FolderPicker(const char* name, TextField field);
    // The installed families and the default face; the face of the settings is always one.
    QComboBox* FontFaces(const char* name);
    // The two style radios, 0 edged and 1 shadowed, side by side.
    QWidget* FontStyle();

    // Called by Refresh, in the order added.
    void OnRefresh(std::function<void()> refresh);
    void Refresh();

    // The typed text in code page 932 stored in the field; refused with a message (and the
    // field left alone) when code page 932 cannot hold it. True when stored.
    bool StoreText(const QString& typed, std::string& field);

  private:
    ConversionSettings& settings_;
    Dialogs& dialogs_;
    QWidget* owner_;
    std::vector<std::function<void()>> refreshes_;
};

}  // namespace talvera
