/*
 * Instantiates here the strategy section that the V56 header declares extern.
 */
#include "BTFramePSetStrategyV56.h"

#include "PSetStrategySectionImpl.h"

template class PSetStrategySection<BTFramePSetControlV56>;
