/*
 * Instantiates here the strategy section that the V32 header declares extern.
 */
#include "BTFramePSetStrategyV32.h"

#include "PSetStrategySectionImpl.h"

template class PSetStrategySection<BTFramePSetControlV32>;
