/*
 * Instantiates here the strategy section that the V40 header declares extern.
 */
#include "BTFramePSetStrategyV40.h"

#include "PSetStrategySectionImpl.h"

template class PSetStrategySection<BTFramePSetControlV40>;
