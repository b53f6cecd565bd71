/*
 * Fills one constant row per result-frame version, from which the shared frame code learns where
 * each field lies. Summaries that several versions have in common are named once at the top, and
 * the others are written out inside their row. Rows are positional, so a field added to the struct
 * needs its value at the same place in each row. All values are compile-time constants, so the
 * rows are filled before any constructor that takes one can run.
 */
#include "BTFrameResultLayout.h"

namespace
{
using L = BTFrameResultLayout;
// Summaries: apRes, pset, curve, codes, idAP, cycle, batch status, general status, count, NOK count,
// batch size, LED word.
constexpr L::Summary kTight34{36, 52, 68, -1, 84, 86, 88, 89, 90, 92, 94, 96};
// codes starts four 30-byte fields: 80 + 4 * 30 = 200, where idAP follows. The LED word at 212
// ends at 214, the uiDetail of the rows that use this summary.
constexpr L::Summary kTight30{32, 48, 64, 80, 200, 202, 204, 205, 206, 208, 210, 212};
constexpr L::Summary kLoose34{36, -1, 68, -1, 84, 86, 88, 89, 90, 92, 94, -1};
// The same four fields again: 48 + 120 = 168, the offset of idAP.
constexpr L::Summary kLoose30{32, -1, -1, 48, 168, -1, 170, 171, 172, 174, 176, -1};
// The counted list starts at 80, right behind the batch size at 78.
constexpr L::Summary kBatch34{36, 52, -1, 80, 68, 70, 72, 73, 74, 76, 78, -1};
constexpr L::Summary kBatch30{32, -1, -1, -1, 48, -1, 50, 51, 52, 54, 56, -1};
} // namespace

// clang-format off
const L L::V57{"BTFrameResultV57", 1894, 1894, false, false, true, true, 26, 30, 34,
               kTight34, kLoose34, kBatch34, 98, true, true, 120, 86, true, true, 74, 12, false, 42, true,
               Counted, BehindList, false, "extractResultTightLibTighteningResult"};
// bDivisor makes the accessory block 8 bytes instead of 4, so against V47 the first record moves
// from 112 to 116 and the run-reverse section grows from 38 to 42.
const L L::V56{"BTFrameResultV56", 1850, 1850, true, false, true, true, 26, 30, 34,
               kTight34, kLoose34, kBatch34, 98, true, true, 116, 82, true, false, 70, 11, false, 42, true,
               Counted, BehindList, false, "extractResultTightLibTighteningResult"};
const L L::V47{"BTFrameResultV47", 1846, 1846, true, false, true, true, 26, 30, 34,
               kTight34, kLoose34, kBatch34, 98, false, true, 112, 82, true, false, 70, 11, false, 38, true,
               Counted, BehindList, false, "extractResultTightLibTighteningResult"};
const L L::V45{"BTFrameResultV45", 1846, 1846, true, false, true, true, 26, 30, 34,
               kTight34, {36, -1, -1, -1, 68, 70, 72, 73, 74, 76, 78, -1}, kBatch34,
               98, false, true, 112, 82, true, false, 70, 11, false, 38, true,
               Counted, BehindList, false, "extractResultTightLibTighteningResult"};
const L L::V43{"BTFrameResultV43", 1846, 1846, true, false, false, true, 26, 30, 34,
               kTight34, {36, -1, -1, -1, 52, 54, 56, 57, 58, 60, 62, -1},
               {36, -1, -1, 62, 52, -1, 54, 55, 56, 58, 60, -1},
               98, false, true, 112, 82, true, false, 70, 11, false, 38, true,
               Counted, BehindList, false, "extractResultTightLibTighteningResult"};
// Without additionalId the fields behind it lie four bytes lower than in V43: type at 30, tight
// summary from 32, detail at 94.
const L L::V42{"BTFrameResultV42", 1842, 1842, true, true, false, true, 26, -1, 30,
               {32, 48, 64, -1, 80, 82, 84, 85, 86, 88, 90, 92}, {32, -1, -1, -1, 48, 50, 52, 53, 54, 56, 58, -1},
               {32, -1, -1, 58, 48, -1, 50, 51, 52, 54, 56, -1},
               94, false, true, 112, 82, true, false, 70, 11, false, 38, true,
               Counted, BehindList, false, "extractResultTightLibTighteningResult"};
const L L::V41{"BTFrameResultV41", 1660, 1660, true, true, false, true, 26, -1, 30,
               kTight30, kLoose30, kBatch30, 214, false, true, 112, 82, true, false, 70, 11, false, 38, true,
               FixedFour, InPlace, true, "extractResultTightLibTightening"};
// The limit of 1616 is that of V33, 1104, plus 512, the longest custom block accepted.
const L L::V34{"BTFrameResultV34", 1616, 1616, true, true, false, true, 26, -1, 30,
               kTight30, kLoose30, kBatch30, 214, false, false, 108, 78, false, false, 68, 10, false, 36, false,
               FixedFour, InPlace, true, "extractResultTightLibTightening"};
const L L::V33{"BTFrameResultV33", 1104, 1104, true, true, false, false, 26, -1, 30,
               kTight30, kLoose30, kBatch30, 214, false, false, 108, 78, false, false, 68, 10, false, 36, false,
               FixedFour, NoBlock, true, "extractResultTightLibTightening"};
// Without idRes the type moves down to 26 and the summaries start at 28; 76 + 120 = 196 leads to
// idAP.
const L L::V32{"BTFrameResultV32", 1100, 1100, true, true, false, false, -1, -1, 26,
               {28, 44, 60, 76, 196, 198, 200, 201, 202, 204, 206, 208},
               {28, -1, -1, 44, 164, -1, 166, 167, 168, 170, 172, -1},
               {28, -1, -1, -1, 44, -1, 46, 47, 48, 50, 52, -1},
               210, false, false, 108, 78, false, false, 68, 10, true, 36, false,
               FixedFour, NoBlock, true, "extractResultTightLibTightening"};
// clang-format on
