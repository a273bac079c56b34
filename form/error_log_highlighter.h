// The error log's lines coloured by what they mean for the game: errors that stop or break
// it, warnings, and the corrections the conversion made on its own.
#pragma once

#include <QColor>
#include <QString>
#include <QSyntaxHighlighter>

class QTextDocument;

namespace talvera {

enum class LogLineKind { Error, Warning, Correction };

// The kind of one line of the error log (the check's lines carry their severity word).
LogLineKind KindOfLogLine(const QString& line);

// The colour a line of the kind is shown in.
QColor ColourOfLogLine(LogLineKind kind);

class ErrorLogHighlighter final : public QSyntaxHighlighter {
  public:
    explicit ErrorLogHighlighter(QTextDocument* document);

  protected:
    void highlightBlock(const QString& text) override;
};

}  // namespace talvera
