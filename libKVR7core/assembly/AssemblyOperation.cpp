#include "AssemblyOperation.h"

AssemblyOperation::AssemblyOperation(int32_t type, IOxfActive* context) : OMReactive(context), iType(type) {}

AOCplxSequential::AOCplxSequential(IOxfActive* context) : AssemblyOperation(1, context) {}

AOCplxParallel::AOCplxParallel(IOxfActive* context) : AssemblyOperation(2, context) {}

AOTightening::AOTightening(IOxfActive* context) : AssemblyOperation(3, context) {}

AOSetOutput::AOSetOutput(IOxfActive* context) : AssemblyOperation(6, context) {}

AOResetOutput::AOResetOutput(IOxfActive* context) : AssemblyOperation(7, context) {}

AOSenseInput::AOSenseInput(IOxfActive* context) : AssemblyOperation(8, context) {}
