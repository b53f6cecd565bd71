#include "BTFrameMotorParametersV40.h"

bool BTFrameMotorParametersV40::build(RhpBinary& aBuffer, const MotorParameters& params,
                                      const ToolParameters& tool)
{
    static const Layout layout = {"BTFrameMotorParametersV40", 116, 116, ""};
    return buildBlock(layout, aBuffer, params, tool);
}

int BTFrameMotorParametersV40::extract(const RhpBinary& aBuffer, MotorParameters& params,
                                       const ToolParameters& tool)
{
    static const Layout layout = {"BTFrameMotorParametersV40", 116, 116,
                                  "Data size is not the expected one, aBuffer.getSize()="};
    return extractBlock(layout, aBuffer, params, tool);
}
