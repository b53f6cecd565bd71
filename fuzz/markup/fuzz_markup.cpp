// The mark-up text medium: any text loads into the model or fails with its
// code; a text that loads is stored, and that text loads and stores the same.
// A text value ending with a carriage return loses it on the way (the medium's
// known loss), so it is taken off the model loaded first.
#include "Loggable.h"
#include "MarkUpPSBuffer.h"
#include "PersistenceRoundTrip.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Loggable::setLogLevel(Loggable::SHUTDOWN);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzmodel::loadAndStoreAgain<MarkUpPSBuffer>(std::string(reinterpret_cast<const char*>(data), size),
                                                 true);
    return 0;
}
