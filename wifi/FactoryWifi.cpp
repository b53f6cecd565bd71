/*
 * Turns a module type into a command-set object, BoardCONNECTBLUE or BoardODIN. One method creates
 * a fresh object on each call; the other creates it once and keeps it in g_pBoard.
 */
#include "FactoryWifi.h"

#include "BoardCONNECTBLUE.h"
#include "BoardODIN.h"
#include "ShortFuncInfo.h"

#include <QtDebug>

namespace
{
BoardWifi* g_pBoard = nullptr;
}

BoardWifi* FactoryWifi::getWifiCard(Enum_Type_Board_Wifi type)
{
    switch (type)
    {
    case CONNECTBLUE:
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "ConnectBlue selected";
        return new BoardCONNECTBLUE;
    case ODIN:
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "ODIN selected";
        return new BoardODIN;
    case NO_CARD:
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "NO_CARD selected";
        return nullptr;
    default:
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "ERROR : wifi card not compatible";
        return nullptr;
    }
}

BoardWifi* FactoryWifi::getWifiCardInstance(Enum_Type_Board_Wifi type)
{
    // Once an object exists the type is ignored: after a first call with CONNECTBLUE, a call with
    // ODIN still returns the BoardCONNECTBLUE.
    if (g_pBoard != nullptr)
    {
        return g_pBoard;
    }
    switch (type)
    {
    case CONNECTBLUE:
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "ConnectBlue selected";
        g_pBoard = new BoardCONNECTBLUE;
        break;
    case ODIN:
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "ODIN selected";
        g_pBoard = new BoardODIN;
        break;
    // NO_CARD lands here too. g_pBoard stays null, so a later call with a module type can still
    // create the object.
    default:
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO) << "ERROR : wifi card not compatible" << int(type);
        break;
    }
    return g_pBoard;
}
