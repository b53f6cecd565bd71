#include "BTFrameCurveV42.h"

BTFrameCurveV42::BTFrameCurveV42() : BTFrameCurveFamily(BTFrameCurveLayout::V42) {}
