/*
 * Instantiates here the strategy section that the V42 header declares extern.
 */
#include "BTFramePSetStrategyV42.h"

#include "PSetStrategySectionImpl.h"

template class PSetStrategySection<BTFramePSetControlV42>;
