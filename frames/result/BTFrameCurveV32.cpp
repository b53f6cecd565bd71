#include "BTFrameCurveV32.h"

BTFrameCurveV32::BTFrameCurveV32() : BTFrameCurveFamily(BTFrameCurveLayout::V32) {}
