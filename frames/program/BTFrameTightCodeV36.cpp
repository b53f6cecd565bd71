#include "BTFrameTightCodeV36.h"

#include "BTFrameFields.h"
#include "ByteOrder.h"
#include "TightCode.h"

#include <string>

int BTFrameTightCodeV36::build(RhpBinary& aBuffer, TightCode* pTightCode)
{
    return buildFor(4, "BTFrameTightCodeV36", aBuffer, pTightCode);
}

int BTFrameTightCodeV36::extract(const RhpBinary& aBuffer, TightCode* pTightCode)
{
    return extractFor("BTFrameTightCodeV36", aBuffer, pTightCode);
}

int BTFrameTightCodeV36::buildFor(unsigned int uiMaxNumber, const char* source, RhpBinary& aBuffer,
                                  TightCode* pTightCode)
{
    if (!pTightCode)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, source, "build", "pTightCode is NULL");
        return 12;
    }
    const std::string code = pTightCode->getSCode();
    if (code.size() > uiCodeWidth)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, source, "build",
                    "Incorrect Tight Code size ! size =" << code.size());
        return 1;
    }
    const std::uint32_t number = pTightCode->getUiTightCodeNbr();
    if (number > uiMaxNumber || (number == 0 && !code.empty()))
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, source, "build",
                    "Tight Code " << number << " not handled in this API");
        return 12;
    }
    appendUInt16BigEndian(aBuffer, 1);
    appendFixedText(aBuffer, code, uiCodeWidth);
    return 0;
}

int BTFrameTightCodeV36::extractFor(const char* source, const RhpBinary& aBuffer, TightCode* pTightCode)
{
    if (aBuffer.getSize() != uiSize || !aBuffer.getData())
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, source, "extract",
                    "Incorrect data size ! BufferSize=" << aBuffer.getSize());
        return 8;
    }
    if (!pTightCode)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, source, "extract", "pTightCode is NULL");
        return 7;
    }
    const unsigned char* data = aBuffer.getData();
    if (BTFrameFields::getU16(data) != 1)
        return 0;
    std::string code;
    for (unsigned int i = 2; i < uiSize && data[i] != 0; ++i)
        code += static_cast<char>(data[i]);
    pTightCode->setSCode(code);
    return 0;
}
