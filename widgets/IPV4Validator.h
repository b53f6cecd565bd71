#pragma once

#include <QList>
#include <QValidator>

// A dotted IPv4 address with an optional ":port", the port checked against a list
// or a range. GUI thread only: every instance shares one regular expression.
class IPV4Validator : public QValidator
{
    Q_OBJECT
public:
    explicit IPV4Validator(QObject* parent = nullptr);

    void resetPorts();
    State validate(QString& input, int& pos) const override;

    static bool isValid(const QString& text);
    static bool isInvalid(const QString& text);

private:
    int m_iPortMin = 0;
    int m_iPortMax = 65535;
    QList<int> m_lPorts;
};
