#include "IPV4Validator.h"

#include <QRegExp>

namespace
{
QRegExp& sharedAddressPattern()
{
    static QRegExp pattern;
    return pattern;
}
} // namespace

IPV4Validator::IPV4Validator(QObject* parent) : QValidator(parent) {}

void IPV4Validator::resetPorts()
{
    m_iPortMin = 0;
    m_iPortMax = 65535;
    m_lPorts.clear();
}

QValidator::State IPV4Validator::validate(QString& input, int& /*pos*/) const
{
    QRegExp& rx = sharedAddressPattern();
    if (rx.pattern().isEmpty())
    {
        const QString octet = "([01]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])";
        rx.setPattern(octet + "\\." + octet + "\\." + octet + "\\." + octet + "(:[0-9]{1,5})?");
    }
    if (!rx.exactMatch(input))
    {
        // A beginning of an address ("192.168.") may still become one.
        return rx.matchedLength() == input.size() ? Intermediate : Invalid;
    }
    const int port = rx.cap(5).mid(1).toInt();
    if (port <= 0)
    {
        return Acceptable;
    }
    if (!m_lPorts.isEmpty())
    {
        return m_lPorts.contains(port) ? Acceptable : Invalid;
    }
    return (port >= m_iPortMin && port <= m_iPortMax) ? Acceptable : Invalid;
}

bool IPV4Validator::isValid(const QString& text)
{
    IPV4Validator validator;
    QString input = text;
    int pos = 0;
    return validator.validate(input, pos) == Acceptable;
}

bool IPV4Validator::isInvalid(const QString& text)
{
    return !isValid(text);
}
