// Packing the converted game for its players from the form: the menu item asks for the
// folder to write it in and runs the same packing as "talvera-cli pack", with the engine the
// form plays the game with and the status line showing how far it has come.
#pragma once

#include <QString>
#include <cstddef>
#include <functional>
#include <string>

#include "base/file_system.h"
#include "form/dialogs.h"
#include "settings/conversion_settings.h"

class QWidget;

namespace talvera {

class GamePlayer;

class GamePacker {
  public:
    // showStatus shows a status text (code page 932) in the form's status line.
    GamePacker(Dialogs& dialogs, QWidget* owner, GamePlayer& player,
               std::function<void(const std::string&)> showStatus);

    // Packs the project of the last conversion (or the one the settings would make) into a
    // folder the user chooses, with a zip of it where this build can write one. When the
    // check found errors in the script (scriptErrors), the user is asked first.
    void Pack(const ConversionSettings& settings, std::size_t scriptErrors);

  private:
    Dialogs& dialogs_;
    QWidget* owner_;
    GamePlayer& player_;
    std::function<void(const std::string&)> showStatus_;
};

// The question before packing a game whose script has errors.
QString ScriptErrorsQuestion(std::size_t errors);

// The title of the folder dialog.
QString PackFolderTitle();

// The status line while a step runs: its text and how far the whole packing is.
std::string PackStatus(const std::string& status, int percent);

}  // namespace talvera
