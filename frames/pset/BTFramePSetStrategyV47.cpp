/*
 * Instantiates here the strategy section that the V47 header declares extern.
 */
#include "BTFramePSetStrategyV47.h"

#include "PSetStrategySectionImpl.h"

template class PSetStrategySection<BTFramePSetControlV47>;
