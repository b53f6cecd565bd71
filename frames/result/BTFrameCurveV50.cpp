#include "BTFrameCurveV50.h"

BTFrameCurveV50::BTFrameCurveV50() : BTFrameCurveFamily(BTFrameCurveLayout::V50) {}
