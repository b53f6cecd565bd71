#include "RWMutex.h"

RWMutex::RWMutex() : iReaderCount(0) {}

// Each OMProtected releases its own mutex.
RWMutex::~RWMutex() = default;
