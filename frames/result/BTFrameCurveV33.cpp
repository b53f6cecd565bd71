#include "BTFrameCurveV33.h"

BTFrameCurveV33::BTFrameCurveV33() : BTFrameCurveFamily(BTFrameCurveLayout::V33) {}
