#include "BTFrameMotorParametersV57.h"

bool BTFrameMotorParametersV57::build(RhpBinary& aBuffer, const MotorParameters& params,
                                      const ToolParameters& tool)
{
    static const Layout layout = {"BTFrameMotorParametersV57", 120, 120, ""};
    return buildBlock(layout, aBuffer, params, tool);
}

int BTFrameMotorParametersV57::extract(const RhpBinary& aBuffer, MotorParameters& params,
                                       const ToolParameters& tool)
{
    static const Layout layout = {"BTFrameMotorParametersV57", 120, 120,
                                  "Data size is not the expected one: "};
    return extractBlock(layout, aBuffer, params, tool);
}
