#pragma once

namespace YarvStackImplementationPkg
{

// Ids of the events between the stack's objects.
enum YarvEventId : short
{
    evDisconnectedLink_id = 23601,
    evTransaction_id = 23602,
    evDisconnectedSessionLayer_id = 23603,
    evStartSession_id = 23604,
    evStatus_id = 23605,
    evSubscription_id = 23606,
    evDeviceDetected_id = 23607,
    evTerminate_id = 23608,
    evARQ_id = 23609,
    evCIP_id = 23610,
    evDeviceDisconnected_id = 23611,
    evSlaveTransmitionEnd_id = 23612,
    evReplyComplete_id = 23613,
    evReplyTaskStatus_id = 23614,
    evReplyBootStatus_id = 23615,
    evChangeScheduling_id = 23616,
    evCommError_id = 23617,
    evFromBoot_id = 23618,
    evToolToBoot_id = 23619,
    evToolFromBoot_id = 23620,
    evStartDevicePoll_id = 23621,
    evNotifyARQSet_id = 23622,
    evARQCleared_id = 23623,
    evSetPriority_id = 23624,
    evDeviceAccess_id = 23625,
    evDisconnectSessions_id = 23626,
    evAllDisconnectedSessionsDeleted_id = 23627,
    evSessionDeleted_id = 23628,
    evDisconnectParentSessions_id = 23629,
    evPollDevice_id = 23630,
    evStartEmaPoll_id = 23631,
    evTerminateUDPServer_id = 23632,
    evCloseSession_id = 23633,
    evDeviceConnectFailed_id = 23634,
    evDisconnectedLinkLayer_id = 23635,
    evSubscriptionOther_id = 23636,
    evReadableCallback_id = 23637,
    evLcpFullDuplex_id = 23638,
    evKeepAlive_id = 23639,
    evAllLowerLayersTerminated_id = 23640,
    evLowerLayersTerminated_id = 23641,
};

} // namespace YarvStackImplementationPkg
