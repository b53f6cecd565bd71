#include "IPValidator.h"

IPValidator::IPValidator(const QRegExp& pattern, QObject* parent) : QRegExpValidator(pattern, parent) {}

MacAddressTrackingSystemValidator::MacAddressTrackingSystemValidator(const QString& baseAddress,
                                                                     const QRegExp& pattern, QObject* parent)
    : QRegExpValidator(pattern, parent), m_sBaseAddress(baseAddress)
{
}
