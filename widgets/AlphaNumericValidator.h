#pragma once

#include <QRegExpValidator>
#include <QValidator>

// Text validators for names: letters and digits only, with or without a minimum size,
// and a text that is neither empty nor starts with a blank.
class AlphaNumericValidator : public QRegExpValidator
{
    Q_OBJECT
public:
    AlphaNumericValidator(QObject* parent, bool bEmptyAllowed);
    State validate(QString& input, int& pos) const override;

private:
    bool m_bEmptyAllowed;
};

class AlphaNumericMinimumValidator : public QRegExpValidator
{
    Q_OBJECT
public:
    AlphaNumericMinimumValidator(QObject* parent, const int& minimumSize);
    State validate(QString& input, int& pos) const override;
    int getMinimumSize() const { return m_iMinimumSize; }

private:
    int m_iMinimumSize;
};

// Base of validators that announce when the text reaches a minimum size.
class MinimumCharValidator : public QValidator
{
    Q_OBJECT
public:
    MinimumCharValidator(int minimumSize, QObject* parent);
    State validate(QString& input, int& pos) const override = 0;

signals:
    void minSizeReached();

protected:
    int m_iMinimumSize;
};

class DontStartBySpaceAndNotNull : public QValidator
{
    Q_OBJECT
public:
    explicit DontStartBySpaceAndNotNull(QObject* parent);
    State validate(QString& input, int& pos) const override;
};
