/*
 * Instantiates here the strategy section that the V43 header declares extern.
 */
#include "BTFramePSetStrategyV43.h"

#include "PSetStrategySectionImpl.h"

template class PSetStrategySection<BTFramePSetControlV43>;
