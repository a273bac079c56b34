/*
 * Colours each log line from its own text alone: highlightBlock sorts the line by its severity
 * mark, takes that kind's colour and lays one format over the whole line, with no state carried
 * from line to line.
 */
#include "form/error_log_highlighter.h"

#include <QTextCharFormat>
#include <QTextDocument>

namespace talvera {

// The leading colon matters: a message that merely starts with "error: " has no ": " before the
// word and counts as a correction. A line with both marks is an error, as that is tested first.
LogLineKind KindOfLogLine(const QString& line) {
    // "story.txt:12: error: ..." as the check writes its findings.
    if (line.contains(QStringLiteral(": error: ")))
        return LogLineKind::Error;
    if (line.contains(QStringLiteral(": warning: ")))
        return LogLineKind::Warning;
    return LogLineKind::Correction;
}

QColor ColourOfLogLine(LogLineKind kind) {
    switch (kind) {
        case LogLineKind::Error:
            return QColor(0xC0, 0x00, 0x00);
        case LogLineKind::Warning:
            return QColor(0xA0, 0x50, 0x00);
        case LogLineKind::Correction:
            break;
    }
    return QColor(0x00, 0x40, 0x90);
}

ErrorLogHighlighter::ErrorLogHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

void ErrorLogHighlighter::highlightBlock(const QString& text) {
    const LogLineKind kind = KindOfLogLine(text);
    QTextCharFormat format;
    format.setForeground(ColourOfLogLine(kind));
    if (kind == LogLineKind::Error)
        format.setFontWeight(QFont::Bold);
    setFormat(0, static_cast<int>(text.size()), format);
}

}  // namespace talvera
