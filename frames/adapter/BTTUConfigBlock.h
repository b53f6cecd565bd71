#pragma once

#include "Loggable.h"
#include "RhpBinary.h"

class TUConfig;

// Where the fields of the tool-configuration blocks of API 32 to 47 sit. The
// first eight unit fields are at 0 to 7 in every version; an offset of -1 means
// the version does not carry the field. The five fields from speedUnit on
// (speed unit, language, auto-adaptive PSet, battery mode, trigger
// configuration) are consecutive and followed by the 2-byte trigger safety time;
// the start-trigger mask follows the scan time.
struct BTTUConfigOffsets
{
    const char* source; // the frame class the log lines name
    unsigned int size;
    int curveEnabled;  // one flag byte (V32 to V35)
    int curveStacks;   // OK then NOK stack bytes (V36 on)
    bool stacksSummed; // each non-empty stack byte carries the sum of both (V46)
    int soundEnabled;  // then offline, torque unit, sender power, working mode
    int displayMode;   // 2 bytes
    int powerSaving;
    bool powerSavingWide; // 2 bytes in V32
    int powerOffTime;
    int displayStandby;
    int blockResultFifo;
    int blockCurveFifo;
    int speedUnit;
    int scanTime;
    int maxCurveSample; // 2 bytes
};

// The block of a battery unit appended to aBuffer: 1, or 0 (logged, nothing
// appended) when the unit is missing, is not a battery unit or has no tool
// configuration of its own id. From V35 on a missing scanner configuration is
// attached with its defaults.
int buildTUConfigBlock(const BTTUConfigOffsets& layout, Loggable& logger, RhpBinary& aBuffer,
                       TUConfig* pTUConfig);

// Reads a block of exactly layout.size bytes into the unit, making it a battery
// unit with a tool configuration of its id: 0, 8 (logged, unit untouched) for a
// block of another size, 7 (logged) for no unit.
int extractTUConfigBlock(const BTTUConfigOffsets& layout, Loggable& logger, const RhpBinary& aBuffer,
                         TUConfig* pTUConfig);
