#include "BTFrameCurveV36.h"

BTFrameCurveV36::BTFrameCurveV36() : BTFrameCurveFamily(BTFrameCurveLayout::V36) {}
