/*
 * Holds four independent fault flags, all false at the start, which can be set, stored, compared
 * and tested together. Clearing and resetting both return to the state of a new object.
 */
#pragma once

#include "SerializableCompatiblePersistentItem.h"

#include <string>

// The faults of a tool's cable link ("CableDefault"). Held by value by TPMStatus.
class CableError : public SerializableCompatiblePersistentItem
{
public:
    CableError() = default;
    // Builds a default object first and then assigns, so copying goes through the same operator as
    // assignment.
    CableError(const CableError& other) : CableError() { *this = other; }
    CableError& operator=(const CableError& other) = default;

    // The name given out differs from the C++ class name, so a lookup by class name has to use
    // this text.
    std::string getClassName() const override { return "CableDefault"; }
    void resetAttributes() override { clear(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void clear() { *this = CableError(); }
    bool operator==(const CableError& other) const;
    bool operator!=(const CableError& other) const { return !(*this == other); }
    // A new flag must be added here too, or it would not count as an error.
    bool isAnyErrorSet() const
    {
        return bCableCommunicationError || bCableCryptoInvalid || bCableDataInvalid || bNoCableDetected;
    }

    bool getBCableCommunicationError() const { return bCableCommunicationError; }
    void setBCableCommunicationError(bool v) { bCableCommunicationError = v; }
    bool getBCableCryptoInvalid() const { return bCableCryptoInvalid; }
    void setBCableCryptoInvalid(bool v) { bCableCryptoInvalid = v; }
    bool getBCableDataInvalid() const { return bCableDataInvalid; }
    void setBCableDataInvalid(bool v) { bCableDataInvalid = v; }
    bool getBNoCableDetected() const { return bNoCableDetected; }
    void setBNoCableDetected(bool v) { bNoCableDetected = v; }

private:
    bool bCableCommunicationError = false;
    bool bCableCryptoInvalid = false;
    bool bCableDataInvalid = false;
    bool bNoCableDetected = false;
};
