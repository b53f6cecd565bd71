#pragma once

#include <QChar>
#include <QList>
#include <QStringList>
#include <QValidator>

// Character filters. They look only at the character just typed (the one before the
// cursor), so a pasted text is judged by its last character; the line edit cleans the
// rest. Length bounds of -1 are not checked.
class AllowedCharValidator : public QValidator
{
    Q_OBJECT
public:
    AllowedCharValidator(const QList<QChar>& chars, int minLength, int maxLength, QObject* parent);
    State validate(QString& input, int& pos) const override;

private:
    QList<QChar> m_lChars;
    int m_iMinLength;
    int m_iMaxLength;
};

class ForbiddenCharValidator : public QValidator
{
    Q_OBJECT
public:
    ForbiddenCharValidator(const QList<QChar>& chars, int minLength, int maxLength, QObject* parent);
    State validate(QString& input, int& pos) const override;

private:
    QList<QChar> m_lChars;
    int m_iMinLength;
    int m_iMaxLength;
};

// An integer within [min, max] that is none of the forbidden values.
class ForbiddenCommPortValidator : public QValidator
{
    Q_OBJECT
public:
    ForbiddenCommPortValidator(const QStringList& values, int min, int max, QObject* parent);
    State validate(QString& input, int& pos) const override;

private:
    QStringList m_lForbiddenValues;
    int m_iMin;
    int m_iMax;
};

// Printable ASCII text for the radio module, without the characters that its command
// syntax reserves.
class WifiValidator : public QValidator
{
    Q_OBJECT
public:
    WifiValidator(QObject* parent, const int& minLength, const int& maxLength);
    State validate(QString& input, int& pos) const override;

    int getMinLength() const { return m_iMinLength; }
    int getMaxLength() const { return m_iMaxLength; }
    static void setForbiddenCharacters(const QList<QChar>& chars);

private:
    int m_iMinLength;
    int m_iMaxLength;
    static QList<QChar> s_lForbiddenChars;
};
