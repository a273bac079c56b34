// talvera-cli map: the story of a script drawn as a graph of its items and links.
#pragma once

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace talvera::cli {

class MapCommand {
  public:
    // Adds the command to the program's options.
    explicit MapCommand(CLI::App& app);
    MapCommand(const MapCommand&) = delete;
    MapCommand& operator=(const MapCommand&) = delete;

    bool Chosen() const;
    // The exit status: 0 when the map was written, 1 when it could not be (or this build
    // has no map).
    int Run() const;

  private:
    CLI::App* command_;
    std::string script_;
    std::optional<std::string> settings_;
    std::string output_;
};

}  // namespace talvera::cli
