#include "BTFrameCurveLayout.h"

using L = BTFrameCurveLayout;

// clang-format off
//            name               type pset res  ap  id  glob fact div acc rec pos init fin  ex0  ex1 meas last step torq rtim dur  nb  nb32 elap
const L L::V56{"BTFrameCurveV56", 26, 28, 44, 60, 62, 65,  66, 70,  74, 96, 100, 102, 104, 106, 125, 144, 146, 148, 150, 152, 156, 158, true, 162,
               16, 48478, 32000, true, true, false, 3, false, false, false, "sizeof(st_CurveBTPoint_V50)="};
const L L::V50{"BTFrameCurveV50", 26, 28, 44, 60, 62, 65,  66, -1,  70, 92,  96,  98, 100, 102, 121, 140, 142, 144, 146, 148, 152, 154, true, 158,
               16, 48478, 32000, true, true, false, 3, false, false, false, "sizeof(st_CurveBTPoint_V50)="};
const L L::V47{"BTFrameCurveV47", 26, 28, 44, 60, 62, 65,  66, -1,  70, 92,  96,  98, 100, 102, 129, 156, 158, 160, 162, 164, 168, 170, true, -1,
               24, 48466, 48000, true, true, false, 3, false, false, false, "sizeof(st_CurveBTPoint_V32)="};
const L L::V42{"BTFrameCurveV42", -1, 26, 42, 58, 60, 63,  64, -1,  68, 90,  94,  96,  98, 100, 127, 154, 156, 158, 160, 162, 166, 168, true, -1,
               24, 48468, 48000, true, true, false, 3, false, false, false, "sizeof(st_CurveBTPoint_V32)="};
const L L::V36{"BTFrameCurveV36", -1, 26, 42, 58, 60, 63,  64, -1,  68, 90,  94,  96,  98,  -1,  -1, 100,  -1, 102, 104, 106, 110, 112, true, -1,
               24, 48524, 48000, true, false, false, 3, false, true, true, "sizeof(st_CurveBTPoint_V32)="};
const L L::V33{"BTFrameCurveV33", -1, 26, 42, 58, 60, 63,  64, -1,  68, -1,  92,  94,  96,  -1,  -1,  98,  -1, 100, 102, 104, 108, 110, true, -1,
               24, 48528, 48000, false, false, true, 3, false, true, true, "sizeof(st_CurveBTPoint_V32)="};
const L L::V32{"BTFrameCurveV32", -1, 26, 42, 58, 60, 63,  64, -1,  68, -1,  92,  94,  96,  -1,  -1,  98,  -1, 100, 102, 104, 108, 110, false, -1,
               24, 48528, 48000, false, false, true, 4, true, true, true, "sizeof(CurveBTPoint_st)="};
// clang-format on
