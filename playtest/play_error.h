// The play tests stop a test with this when the game does not get where the test takes it
// (or cannot be made or started): GoogleTest reports the message as the test's failure, and
// the objects of the test stop the game and remove its files on the way out.
#pragma once

#include <stdexcept>
#include <string>

namespace talvera::playtest {

class PlayError : public std::runtime_error {
  public:
    explicit PlayError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace talvera::playtest
