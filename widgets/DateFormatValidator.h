#pragma once

#include <QValidator>
#include <QVector>

// Format-pattern fields: a typed letter or digit is refused unless it is one of the
// pattern letters (d, M, y for dates; h, H, m, M, s, S for times). Separators pass.
class DateFormatValidator : public QValidator
{
    Q_OBJECT
public:
    explicit DateFormatValidator(QObject* parent);
    State validate(QString& input, int& pos) const override;

private:
    static QVector<char> s_lForbidden;
};

class TimeFormatValidator : public QValidator
{
    Q_OBJECT
public:
    explicit TimeFormatValidator(QObject* parent);
    State validate(QString& input, int& pos) const override;

private:
    static QVector<char> s_lForbidden;
};
