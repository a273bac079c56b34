// The faces the font list offers.
//
// The game names its font by family, as Windows does, so the list holds family names only:
// Qt tells the families of several foundries apart as "Nimbus Sans [URW ]", which no game
// could use. The default face is always offered, installed here or not: the game runs where
// the engine runs, mostly on Windows. A face that a settings file names is kept as an entry
// too, so that a file made on Windows keeps its face on another system.
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace talvera {

// The family of a Qt family name: "Nimbus Sans [URW ]" gives "Nimbus Sans".
QString FamilyName(const QString& qtFamily);

class FontFaceList {
  public:
    // The faces (code page 932) and the default face, sorted by their bytes, each once.
    explicit FontFaceList(std::vector<std::string> faces);
    // The families installed here whose names code page 932 can hold.
    static FontFaceList Installed();

    const std::vector<std::string>& Faces() const { return faces_; }
    // The index of the face, added at its place in the order when it was not offered.
    int Offer(const std::string& face);

  private:
    std::vector<std::string> faces_;
};

}  // namespace talvera
