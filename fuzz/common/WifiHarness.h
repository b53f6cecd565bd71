#pragma once

// What the fuzz targets of the Wi-Fi readers share: the first input byte chooses the
// radio module (bit 0: ODIN or connectBlue) and the tool kind (bits 1-2).
#include "BoardCONNECTBLUE.h"
#include "BoardODIN.h"
#include "QtHarness.h"
#include "WifiTypes.h"

#include <QtGlobal>

#include <cstdint>
#include <memory>

namespace fuzzwifi
{
// Qt's messages dropped; the readers compile each line pattern for one match, which
// without the JIT costs a fraction and matches the same.
inline void start()
{
    fuzzqt::quiet();
    qputenv("QT_ENABLE_REGEXP_JIT", "0");
}

inline bool isOdin(uint8_t setup)
{
    return (setup & 1) == 0;
}

// Tool kind 1, 3, or 2 for the last two values.
inline void setToolKind(uint8_t setup)
{
    switch ((setup >> 1) & 3)
    {
    case 0:
        setWifiToolKind1();
        break;
    case 1:
        setWifiToolKind3();
        break;
    default:
        setWifiToolKind2();
        break;
    }
}

// The command set of the chosen module, which waits for nothing.
inline std::unique_ptr<BoardWifi> makeBoard(uint8_t setup)
{
    std::unique_ptr<BoardWifi> board;
    if (isOdin(setup))
        board = std::make_unique<BoardODIN>();
    else
        board = std::make_unique<BoardCONNECTBLUE>();
    board->setTimeScale(0);
    return board;
}
} // namespace fuzzwifi
