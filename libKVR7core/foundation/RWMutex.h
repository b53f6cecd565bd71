#pragma once

#include "Loggable.h"
#include "OMProtected.h"

// Read/write mutex owned by every publisher. A publisher whose lock selector is
// set guards its listener list with the first of the two locks.
class RWMutex : public virtual Loggable
{
public:
    RWMutex();
    ~RWMutex() override;

    RWMutex(const RWMutex&) = delete;
    RWMutex& operator=(const RWMutex&) = delete;

    int getReaderCount() const { return iReaderCount; }
    OMProtected& getReadersLock() { return itsReadersLock; }
    OMProtected& getWriterLock() { return itsWriterLock; }

private:
    int iReaderCount;
    OMProtected itsReadersLock;
    OMProtected itsWriterLock;
};
