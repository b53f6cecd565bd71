/*
 * Turns numeric type codes into new assembly objects through three independent switches. Each
 * family counts its codes for itself: 3 is a tightening among the operations, a set output among
 * the post conditions and an OR among the start conditions, so a code has a meaning only together
 * with the function it is given to.
 */
#include "AssemblyFactories.h"

#include "AOCplxParallel.h"
#include "AOCplxSequential.h"
#include "AOSenseInput.h"
#include "AOSetOutput.h"
#include "AOTightening.h"
#include "PostConditionSimple.h"
#include "StartConditionCplx.h"

AssemblyOperation* createAssemblyOperation(const int32_t& type)
{
    switch (type)
    {
    case 1:
        return new AOCplxSequential(nullptr);
    case 2:
        return new AOCplxParallel(nullptr);
    case 3:
        return new AOTightening(nullptr);
    case 6:
        return new AOSetOutput(nullptr);
    case 7:
        return new AOResetOutput(nullptr);
    case 8:
        return new AOSenseInput(nullptr);
    // Codes 4 and 5 end here as well, although they lie between valid ones, so a caller has to
    // test the result for null.
    default:
        return nullptr;
    }
}

PostCondition* createPostCondition(const int32_t& type)
{
    switch (type)
    {
    case 1:
        return new PostConditionCplxSequential();
    case 2:
        return new PostConditionRepeat();
    case 3:
        return new PostConditionSetOutput();
    case 4:
        return new PostConditionResetOutput();
    case 5:
        return new PostConditionLockTool();
    default:
        return nullptr;
    }
}

StartCondition* createStartCondition(const int32_t& type)
{
    switch (type)
    {
    case 1:
        return new StartConditionCplxANDForced();
    case 2:
        return new StartConditionCplxANDFree();
    case 3:
        return new StartConditionCplxOR();
    case 4:
        return new StartByIdent();
    case 5:
        return new StartByInputEvent();
    case 6:
        return new StartByNumber();
    default:
        return nullptr;
    }
}
