// Playing the converted game from the form: the project of the last conversion (or the one
// the settings would make) started in the user's Kirikiri engine, as "talvera-cli play"
// does, without waiting for it.
#pragma once

#include <QString>
#include <optional>

#include "base/file_system.h"
#include "form/dialogs.h"
#include "settings/conversion_settings.h"

class QWidget;

namespace talvera {

class GamePlayer {
  public:
    GamePlayer(Dialogs& dialogs, QWidget* owner);

    // Starts the game; says what is missing when it cannot (no project yet, no KAG3 system
    // in it, no engine: then the user may pick the engine's program).
    void Play(const ConversionSettings& settings);

    // The engine to use: the one the user picked while the form is open, else the one of the
    // environment, else the one the user picked at an earlier start of the form; when there
    // is none the user is asked whether to pick one. Nothing when no engine was picked.
    std::optional<fs::path> Engine();

  private:
    Dialogs& dialogs_;
    QWidget* owner_;
    // The engine the user picked (kept for later starts too), or the one kept from before.
    std::optional<fs::path> pickedEngine_;
};

// The project of the last conversion, else the one the settings would make.
fs::path ProjectOf(const ConversionSettings& settings);

// The texts the user reads.
QString NoProjectMessage();
QString NoKagSystemMessage(const QString& project);
QString NoEngineQuestion();
QString EngineNotStartedMessage(const QString& engine);

}  // namespace talvera
