/*
 * Reduces the parameters of a put to their flag and forwards it.
 */
#include "OMOSMessageQueue.h"

#include "IOxfEventGenerationParams.h"

bool OMOSMessageQueue::put(void* message, const IOxfEventGenerationParams& params)
{
    return put(message, params.getFlag());
}
