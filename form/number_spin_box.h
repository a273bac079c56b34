// A digits-only box with up/down arrows. The arrows step within a range, but a typed value
// stays exactly as typed ("250" in a box whose arrows stop at 100, "024" with its zero).
#pragma once

#include <QAbstractSpinBox>
#include <optional>

namespace talvera {

class NumberSpinBox : public QAbstractSpinBox {
    Q_OBJECT
  public:
    NumberSpinBox(int minimum, int maximum, QWidget* parent = nullptr);

    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }

    // Sets the text without telling anyone (a refresh from the settings).
    void SetText(const QString& text);
    // The value as an integer; nothing when the box is empty or the number does not fit.
    std::optional<int> Value() const;

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

  signals:
    // The user typed or stepped a new text.
    void TextEdited(const QString& text);

  protected:
    StepEnabled stepEnabled() const override;

  private:
    int minimum_;
    int maximum_;
};

}  // namespace talvera
