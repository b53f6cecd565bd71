#pragma once

#include <QValidator>

// A security key of printable ASCII characters (space to tilde) within length bounds.
// With the hexadecimal form allowed, 64 hexadecimal digits are accepted as well (a WPA
// pre-shared key given as its raw value); longer texts are refused outright.
class PassPhraseValidator : public QValidator
{
    Q_OBJECT
public:
    PassPhraseValidator(int iMinLength, int iMaxLength, bool bHexKeyAllowed, QObject* parent);
    State validate(QString& input, int& pos) const override;

    int minLength() const { return m_iMinLength; }
    int maxLength() const { return m_iMaxLength; }
    bool isHexKeyAllowed() const { return m_bHexKeyAllowed; }

private:
    int m_iMinLength;
    int m_iMaxLength;
    bool m_bHexKeyAllowed;
};
