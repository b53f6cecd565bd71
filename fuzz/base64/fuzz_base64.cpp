// Base64 text from a file or a setting: decoding any bytes ends with a block or
// an empty one; what decodes re-encodes to the same bytes.
#include "Base64.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const RhpBinary decoded = base64Decode(text);
    const RhpBinary again = base64Decode(base64EncodeToString(decoded, true));
    if (again != decoded)
        abort();
    return 0;
}
