#include "BTFrameCurveV56.h"

BTFrameCurveV56::BTFrameCurveV56() : BTFrameCurveFamily(BTFrameCurveLayout::V56) {}
