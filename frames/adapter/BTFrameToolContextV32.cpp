#include "BTFrameToolContextV32.h"

bool BTFrameToolContextV32::build(RhpBinary& aBuffer, ToolContextBT* pContext)
{
    if (!pContext)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFrameToolContextV32", "build", "pToolContext is NULL");
        return false;
    }
    const unsigned char block[6] = {0,
                                    0,
                                    static_cast<unsigned char>(pContext->getUiContextValue2() & 0xFF),
                                    static_cast<unsigned char>(pContext->getUiContextValue1() & 0xFF),
                                    0,
                                    0};
    aBuffer.append(block, sizeof block);
    return true;
}

int BTFrameToolContextV32::extract(ToolContextBT* pContext, const RhpBinary& aBuffer)
{
    // Bytes 2 and 3 are read: a shorter block would be read past its end.
    if (aBuffer.getSize() > 6 || aBuffer.getSize() < 4)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFrameToolContextV32", "extract",
                    "Incorrect data size, aBuffer.getSize()=" << aBuffer.getSize());
        return 8;
    }
    if (!pContext)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFrameToolContextV32", "extract", "pToolContext is NULL");
        return 7;
    }
    pContext->setUiContextValue2(aBuffer.getData()[2]);
    pContext->setUiContextValue1(aBuffer.getData()[3]);
    return 0;
}
