#pragma once

#include <QSpinBox>

// A spin box that lets any whole number be typed and pulls it to the nearer limit when the field
// loses the focus; a text that is not a whole number counts as the minimum.
class SpinEdit : public QSpinBox
{
    Q_OBJECT

public:
    explicit SpinEdit(QWidget* parent = nullptr);

    // The value as the text reads now, even before the field has lost the focus.
    int readValue() const;

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    int valueFromText(const QString& text) const override;

private:
    int interpretText(const QString& text) const;
};
