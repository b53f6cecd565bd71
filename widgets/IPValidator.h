#pragma once

#include <QRegExpValidator>

// Address fields checked by the regular expression they are given.
class IPValidator : public QRegExpValidator
{
    Q_OBJECT
public:
    IPValidator(const QRegExp& pattern, QObject* parent);
};

class MacAddressTrackingSystemValidator : public QRegExpValidator
{
    Q_OBJECT
public:
    // The base address is kept for the owner; it takes no part in the validation.
    MacAddressTrackingSystemValidator(const QString& baseAddress, const QRegExp& pattern, QObject* parent);

private:
    QString m_sBaseAddress;
};
