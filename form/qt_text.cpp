/*
 * Converts between code page 932 and QString by way of UTF-8, turning a failed conversion into an
 * empty optional, and words the message for text that does not convert.
 */
#include "form/qt_text.h"

#include <QList>

#include "base/cp932.h"

namespace talvera {

QString ToQt(std::string_view cp932Text) {
    return QString::fromStdString(cp932::ToUtf8Lossy(cp932Text));
}

std::optional<std::string> FromQt(const QString& text) {
    try {
        return cp932::FromUtf8(text.toStdString());
    } catch (const cp932::ConversionError&) {
        return std::nullopt;
    }
}

namespace {

// Goes by code points, so a character of two UTF-16 units is tested and named whole.
QString FirstUnrepresentable(const QString& text) {
    for (const uint codePoint : text.toUcs4()) {
        const char32_t character32 = codePoint;
        const QString character = QString::fromUcs4(&character32, 1);
        if (!FromQt(character))
            return character;
    }
    return {};
}

}  // namespace

QString RefusalMessage(const QString& text) {
    return Qs("「%1」はShift_JIS（コードページ932）で表せない文字のため、入力できません。")
        .arg(FirstUnrepresentable(text));
}

}  // namespace talvera
