/*
 * Compares the four cable fault flags and moves them to and from a serializer, using the numbers 1
 * to 4 and the field names as keys.
 */
#include "CableError.h"

#include "Serializer.h"

bool CableError::operator==(const CableError& o) const
{
    return bCableCommunicationError == o.bCableCommunicationError &&
           bCableCryptoInvalid == o.bCableCryptoInvalid && bCableDataInvalid == o.bCableDataInvalid &&
           bNoCableDetected == o.bNoCableDetected;
}

// Numbers and keys must match those in unserializeAttributes, since that is how a flag finds its
// way back.
void CableError::serializeAttributes(Serializer& s)
{
    s.writeBool(1, "bCableCommunicationError", bCableCommunicationError);
    s.writeBool(2, "bCableCryptoInvalid", bCableCryptoInvalid);
    s.writeBool(3, "bCableDataInvalid", bCableDataInvalid);
    s.writeBool(4, "bNoCableDetected", bNoCableDetected);
}

void CableError::unserializeAttributes(Serializer& s)
{
    s.readBool(1, "bCableCommunicationError", bCableCommunicationError);
    s.readBool(2, "bCableCryptoInvalid", bCableCryptoInvalid);
    s.readBool(3, "bCableDataInvalid", bCableDataInvalid);
    s.readBool(4, "bNoCableDetected", bNoCableDetected);
}
