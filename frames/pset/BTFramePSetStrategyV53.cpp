/*
 * Instantiates here the strategy section that the V53 header declares extern.
 */
#include "BTFramePSetStrategyV53.h"

#include "PSetStrategySectionImpl.h"

template class PSetStrategySection<BTFramePSetControlV53>;
