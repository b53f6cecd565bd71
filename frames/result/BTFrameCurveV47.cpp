#include "BTFrameCurveV47.h"

BTFrameCurveV47::BTFrameCurveV47() : BTFrameCurveFamily(BTFrameCurveLayout::V47) {}
