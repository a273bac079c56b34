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

  private:
    std::optional<fs::path> Engine();

    Dialogs& dialogs_;
    QWidget* owner_;
    // The engine the user picked, kept while the form is open.
    std::optional<fs::path> pickedEngine_;
};

// The texts the user reads.
QString NoProjectMessage();
QString NoKagSystemMessage(const QString& project);
QString NoEngineQuestion();
QString EngineNotStartedMessage(const QString& engine);

}  // namespace talvera
