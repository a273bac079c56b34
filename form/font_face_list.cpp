/*
 * Keeps face names in a sorted vector without duplicates: Installed gathers them, the constructor
 * orders them, and Offer's binary search relies on that order and preserves it.
 */
#include "form/font_face_list.h"

#include <QFontDatabase>
#include <QRegularExpression>
#include <algorithm>

#include "form/qt_text.h"
#include "settings/conversion_settings.h"

namespace talvera {

QString FamilyName(const QString& qtFamily) {
    // Matches only a bracket pair at the very end, so "Odd [Name] Sans" stays whole.
    static const QRegularExpression kFoundry(QStringLiteral("\\s*\\[[^\\[\\]]*\\]$"));
    return QString(qtFamily).remove(kFoundry);
}

FontFaceList::FontFaceList(std::vector<std::string> faces) : faces_(std::move(faces)) {
    faces_.push_back(ConversionSettings::DefaultFontFace());
    std::sort(faces_.begin(), faces_.end());
    // unique drops only equal neighbours, hence the sort before it.
    faces_.erase(std::unique(faces_.begin(), faces_.end()), faces_.end());
}

FontFaceList FontFaceList::Installed() {
    std::vector<std::string> faces;
    for (const QString& family : QFontDatabase::families()) {
        if (std::optional<std::string> face = FromQt(FamilyName(family)))
            faces.push_back(*face);
    }
    return FontFaceList(std::move(faces));
}

int FontFaceList::Offer(const std::string& face) {
    const auto place = std::lower_bound(faces_.begin(), faces_.end(), face);
    // Taken before insert, which can invalidate place. Offering "Arial" to C059 and Nimbus Sans
    // returns 0 and moves both up by one, so indexes held from before may be stale.
    const int index = static_cast<int>(place - faces_.begin());
    if (place == faces_.end() || *place != face)
        faces_.insert(place, face);
    return index;
}

}  // namespace talvera
