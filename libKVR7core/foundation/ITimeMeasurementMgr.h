#pragma once

#include "GenericSingleton.h"

// Manager of the tool side's time measurements. Looked up by its users, never registered in this program.
class ITimeMeasurementMgr : public GenericSingleton<ITimeMeasurementMgr>
{
};
