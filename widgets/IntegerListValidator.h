#pragma once

#include <QRegExpValidator>

// A comma-separated list of integers, each within [min, max], at most maxCount of them
// (-1: any number).
class IntegerListValidator : public QRegExpValidator
{
    Q_OBJECT
public:
    IntegerListValidator(int min, int max, int maxCount, QObject* parent);
    State validate(QString& input, int& pos) const override;

private:
    int m_iMin;
    int m_iMax;
    int m_iMaxCount;
};
