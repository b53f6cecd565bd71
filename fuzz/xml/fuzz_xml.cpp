// The XML medium: any text loads into the model or fails with its code; a
// text that loads is stored, and that document loads and stores the same.
// A text value keeps a trailing carriage return here: its end tag follows it.
#include "Loggable.h"
#include "PersistenceRoundTrip.h"
#include "XMLMarkUpPSBuffer.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Loggable::setLogLevel(Loggable::SHUTDOWN);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzmodel::loadAndStoreAgain<XMLMarkUpPSBuffer>(std::string(reinterpret_cast<const char*>(data), size),
                                                    false);
    return 0;
}
