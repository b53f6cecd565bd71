/*
 * Gives a test one board of each module type and a shortcut from a write command and a record to
 * the lines built.
 */
#pragma once

#include "BoardCONNECTBLUE.h"
#include "BoardODIN.h"
#include "WifiTypes.h"

#include <QByteArray>
#include <QList>

// Command sets built fresh for each test, with the program's tool kind and no waits.
struct BoardFixture
{
    BoardFixture()
    {
        setWifiToolKind2();
        odin.setTimeScale(0);
        blue.setTimeScale(0);
    }

    // The lines come back whatever the result was; the skip flag and the result are handed out
    // only to a caller that passes a pointer.
    static QList<QByteArray> build(BoardWifi& board, WifiCommandWrite command, const Wifi_config_data& data,
                                   bool* pSkip = nullptr, bool* pResult = nullptr)
    {
        QList<QByteArray> lines;
        bool bSkip = false;
        const bool bResult = board.buildCommandWrite(command, data, lines, bSkip);
        if (pSkip)
            *pSkip = bSkip;
        if (pResult)
            *pResult = bResult;
        return lines;
    }

    BoardODIN odin;
    BoardCONNECTBLUE blue;
};
