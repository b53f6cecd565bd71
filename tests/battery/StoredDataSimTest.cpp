// The session's stored-data reads, deletions and PSet loading over the whole road: the
// stack on a pseudo-terminal to ovik-dock-sim, whose stored items are written here by
// hand, and the simulator's log of the reference requests it carried out.
#include "StoredDataFixture.h"

#include "APListBT.h"
#include "Cycle.h"
#include "PSetBTForCalibrationList.h"
#include "PSetBTInfos.h"
#include "PSetListBT.h"
#include "RemovableAccessoryForBT.h"
#include "SelectionRecordsBT.h"
#include "ToolCharacteristics.h"
#include "ToolParameters.h"
#include "UniqueIdentifier.h"

#ifdef OVIK_DOCK_SIM

using namespace storeddatatest;

TEST(StoredDataOnSimulator, ListMarkersSelectThenReadAndKeepTheWindow)
{
    StoredDataOnSimulator sim("4D 1:" + hexBytes(marker(0x11223344, 0x55667788, 0x99AABBCC, 0xDDEEFF00)) +
                              "\n" + "4D 3:" + hexBytes(marker(1, 2, 3, 4)) + "\n");
    ASSERT_TRUE(sim.ready);

    size_t from = sim.requests().size();
    UniqueIdentifier psets;
    ASSERT_EQ(sim.session->getPSetListGUID(psets), 0);
    EXPECT_EQ(psets.getGuidPart1(), 0x11223344u);
    EXPECT_EQ(psets.getGuidPart2(), 0x55667788u);
    EXPECT_EQ(psets.getGuidPart3(), 0x99AABBCCu);
    EXPECT_EQ(psets.getGuidPart4(), 0xDDEEFF00u);
    // The selection, the 16 bytes, and no release after a read that succeeded.
    EXPECT_EQ(sim.requestsFrom(from), (std::vector<std::string>{"write 130 0: 004D 0001", "read 130 0 8"}));

    from = sim.requests().size();
    UniqueIdentifier programs;
    ASSERT_EQ(sim.session->getLocalProgramListGUID(programs), 0);
    EXPECT_EQ(programs.getGuidPart4(), 4u);
    EXPECT_EQ(sim.requestsFrom(from), (std::vector<std::string>{"write 130 0: 004D 0003", "read 130 0 8"}));
}

TEST(StoredDataOnSimulator, MarkersBeforeApi36AreNotAskedSaveTheLocalPrograms)
{
    StoredDataOnSimulator sim("4D 3:" + hexBytes(marker(9, 8, 7, 6)) + "\n", "", {"--api", "35"}, 35);
    ASSERT_TRUE(sim.ready);
    const size_t from = sim.requests().size();
    UniqueIdentifier identifier;
    EXPECT_EQ(sim.session->getAPListGUID(identifier), 12);
    EXPECT_EQ(sim.session->getPSetListGUID(identifier), 12);
    EXPECT_EQ(sim.session->getRAListGUID(identifier), 12);
    EXPECT_TRUE(sim.requestsFrom(from).empty());
    // The local-program marker has no gate; the version has no marker frame to decode it.
    EXPECT_EQ(sim.session->getLocalProgramListGUID(identifier), 1);
    EXPECT_EQ(sim.requestsFrom(from), (std::vector<std::string>{"write 130 0: 004D 0003", "read 130 0 8"}));
}

TEST(StoredDataOnSimulator, ARefusedSelectionIsReleasedAndLeavesTheMarkerAlone)
{
    StoredDataOnSimulator sim("4D 0:" + hexBytes(marker(5, 6, 7, 8)) + "\n", "",
                              {"--stored-fault", "select"});
    ASSERT_TRUE(sim.ready);
    // The tool refuses or cuts its answers and holds no busy store: no busy time to
    // outlast between the attempts.
    sim.session->setRetryPauseMs(batmgrtest::kRefusalRetryPauseMs);
    const size_t from = sim.requests().size();
    UniqueIdentifier identifier;
    identifier.setGuidPart1(77);
    std::string log;
    log = captured([&] { EXPECT_EQ(sim.session->getAPListGUID(identifier), 1); });
    // The refused selection is logged; the release that follows is taken.
    EXPECT_EQ(log.find("sendAccessStoredData returned status="),
              log.rfind("sendAccessStoredData returned status="))
        << log;
    EXPECT_NE(log.find("sendAccessStoredData returned status="), std::string::npos) << log;
    EXPECT_EQ(identifier.getGuidPart1(), 77u);
    const std::vector<std::string> requests = sim.requestsFrom(from);
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front(), "write 130 0: 004D 0000");
    EXPECT_EQ(requests.back(), "write 130 0: 0000 0000");
    for (const std::string& request : requests)
    {
        EXPECT_EQ(request.find("read"), std::string::npos) << request;
    }
}

TEST(StoredDataOnSimulator, ListsAreReadWholeFromTheirReferences)
{
    // Assembly process 2 in the third place of "APList"; PSet 3 in the third of "PSetList".
    Bytes aps(128);
    const Bytes apGuid = marker(0xA1, 0xA2, 0xA3, 0xA4);
    std::copy(apGuid.begin(), apGuid.end(), aps.begin() + 32);
    Bytes psets(6000);
    const Bytes psetGuid = marker(0xB1, 0xB2, 0xB3, 0xB4);
    std::copy(psetGuid.begin(), psetGuid.end(), psets.begin() + 48);
    const Bytes date = {0x16, 0x12, 0x20, 0x26, 0x12, 0x30, 0x00, 0x00};
    std::copy(date.begin(), date.end(), psets.begin() + 64);
    StoredDataOnSimulator sim("", referenceLine(101, aps) + referenceLine(102, psets));
    ASSERT_TRUE(sim.ready);

    const size_t from = sim.requests().size();
    APListBT apList;
    ASSERT_EQ(sim.session->getAPList(apList), 0);
    ASSERT_EQ(apList.getNbAps(), 1);
    ASSERT_NE(apList.getItsAPListIdsBT(2), nullptr);
    EXPECT_EQ(apList.getItsAPListIdsBT(2)->getItsUniqueIdentifier()->getGuidPart4(), 0xA4u);
    EXPECT_TRUE(sim.logger.contains("Retrieved APList, NbAps=1"));

    PSetListBT psetList;
    ASSERT_EQ(sim.session->getPSetList(psetList), 0);
    ASSERT_EQ(psetList.getNbPSets(), 1);
    ASSERT_NE(psetList.getItsPSetListIdsBT(3), nullptr);
    EXPECT_EQ(psetList.getItsPSetListIdsBT(3)->getItsUniqueIdentifier()->getGuidPart1(), 0xB1u);
    EXPECT_TRUE(sim.logger.contains("Retrieved PSetList, NbPSets=1"));
    // No selection for the lists.
    for (const std::string& request : sim.requestsFrom(from))
    {
        EXPECT_EQ(request.find("write"), std::string::npos) << request;
    }
}

namespace storeddatatest
{
// The first 76 bytes of a stored PSet: description at 28, number at 58 and identifier at
// 60, little-endian.
Bytes psetRecord(uint16_t number, const std::string& description, uint32_t guid)
{
    Bytes record(96);
    std::copy(description.begin(), description.end(), record.begin() + 28);
    record[58] = uint8_t(number);
    record[59] = uint8_t(number >> 8);
    putLE32(record, 60, guid);
    putLE32(record, 72, guid + 3);
    return sealed(record);
}
} // namespace storeddatatest

TEST(StoredDataOnSimulator, PSetInformationComesThroughTheWindow)
{
    StoredDataOnSimulator sim("50 5:" + hexBytes(psetRecord(5, "Wheel nut", 0x01020304)) + "\n");
    ASSERT_TRUE(sim.ready);
    const size_t from = sim.requests().size();
    PSetBTInfos infos;
    ASSERT_EQ(sim.session->getPSetInfos(5, infos), 0);
    EXPECT_EQ(infos.getUiPSetId(), 5u);
    EXPECT_EQ(infos.getSDescription(), "Wheel nut");
    EXPECT_EQ(infos.getItsUniqueIdentifier()->getGuidPart1(), 0x01020304u);
    EXPECT_EQ(infos.getItsUniqueIdentifier()->getGuidPart4(), 0x01020307u);
    EXPECT_EQ(sim.requestsFrom(from), (std::vector<std::string>{"write 130 0: 0050 0005", "read 100 0 38"}));
}

TEST(StoredDataOnSimulator, AFailedItemReadReleasesTheWindowAndLeavesTheCallersRecord)
{
    StoredDataOnSimulator sim("50 5:" + hexBytes(psetRecord(5, "Wheel nut", 1)) + "\n", "",
                              {"--stored-fault", "read"});
    ASSERT_TRUE(sim.ready);
    // The tool refuses or cuts its answers and holds no busy store: no busy time to
    // outlast between the attempts.
    sim.session->setRetryPauseMs(batmgrtest::kRefusalRetryPauseMs);
    const size_t from = sim.requests().size();
    PSetBTInfos infos;
    infos.setSDescription("kept");
    std::string log;
    log = captured([&] { EXPECT_EQ(sim.session->getPSetInfos(5, infos), 1); });
    EXPECT_NE(log.find("Error when reading ref AccessStoredData error=0"), std::string::npos) << log;
    EXPECT_EQ(infos.getSDescription(), "kept");
    const std::vector<std::string> requests = sim.requestsFrom(from);
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(requests.front(), "write 130 0: 0050 0005");
    EXPECT_EQ(requests[1], "read 100 0 38");
    EXPECT_EQ(requests.back(), "write 130 0: 0000 0000");
}

namespace storeddatatest
{
// A removable accessory's 94-byte block: tool identifier at 2, accessory identifier at 18,
// date at 34, number at 42, description at 44.
Bytes accessoryBlock(uint16_t id, const std::string& description)
{
    Bytes block(94);
    const Bytes guid = marker(0xC1, 0xC2, 0xC3, 0xC4);
    std::copy(guid.begin(), guid.end(), block.begin() + 18);
    const Bytes date = {0x16, 0x12, 0x20, 0x26, 0x12, 0x30, 0x00, 0x00};
    std::copy(date.begin(), date.end(), block.begin() + 34);
    block[42] = uint8_t(id >> 8);
    block[43] = uint8_t(id);
    std::copy(description.begin(), description.end(), block.begin() + 44);
    return sealed(block);
}
} // namespace storeddatatest

TEST(StoredDataOnSimulator, CalibrationPSetsFollowTheToolFamily)
{
    // PSets 3 and 5 in the list; 5 came from the program (an identifier), 3 was made on the tool.
    Bytes psets(6000);
    const Bytes listed = marker(0xE1, 0xE2, 0xE3, 0xE4);
    std::copy(listed.begin(), listed.end(), psets.begin() + 2 * 24);
    std::copy(listed.begin(), listed.end(), psets.begin() + 4 * 24);
    Bytes own = psetRecord(3, "On the tool", 0);
    std::fill(own.begin() + 60, own.begin() + 76, 0);
    own = sealed(Bytes(own.begin(), own.end()));
    StoredDataOnSimulator sim("50 3:" + hexBytes(own) +
                                  "\n50 5:" + hexBytes(psetRecord(5, "From the program", 9)) + "\n",
                              referenceLine(102, psets));
    ASSERT_TRUE(sim.ready);
    ToolCharacteristics& tool = *sim.session->getItsToolParameters().getItsToolCharacteristics();

    tool.setTToolFamily(4);
    PSetBTForCalibrationList kvr7;
    ASSERT_EQ(sim.session->getPSetListForCalibration(kvr7), 0);
    ASSERT_EQ(kvr7.getNbPSets(), 1);
    ASSERT_NE(kvr7.getItsPSetBTForCalibration(3), nullptr);
    EXPECT_EQ(kvr7.getItsPSetBTForCalibration(3)->getSDescription(), "On the tool");
    size_t from = sim.requests().size();
    EXPECT_EQ(sim.session->LoadPsetInCalibrationMode(2), 0);
    // A KVR7 battery tool is asked for its wireless mode first (not standalone here).
    EXPECT_EQ(sim.requestsFrom(from),
              (std::vector<std::string>{"write 31 0: 0010", "read 31 0 2", "write 31 0: 0300 0002"}));

    // A Wendo tool: one PSet without asking the tool, and calibration numbers 300 above.
    tool.setTToolFamily(5);
    from = sim.requests().size();
    PSetBTForCalibrationList wendo;
    ASSERT_EQ(sim.session->getPSetListForCalibration(wendo), 0);
    ASSERT_EQ(wendo.getNbPSets(), 1);
    EXPECT_EQ(wendo.getItsPSetBTForCalibration(1)->getSDescription(), "No Description");
    EXPECT_TRUE(sim.requestsFrom(from).empty());
    EXPECT_EQ(sim.session->LoadPsetInCalibrationMode(2), 0);
    EXPECT_EQ(sim.session->LoadPsetInCalibrationMode(254), 0);
    EXPECT_EQ(sim.requestsFrom(from),
              (std::vector<std::string>{"write 31 0: 0300 012E", "write 31 0: 0300 00FE"}));
    uint32_t loaded = 0;
    ASSERT_EQ(sim.session->getLoadedPSet(loaded, false), 0);
    EXPECT_EQ(loaded, 254u);

    tool.setTToolFamily(2);
    PSetBTForCalibrationList other;
    std::string log;
    log = captured([&] { EXPECT_EQ(sim.session->getPSetListForCalibration(other), 1); });
    EXPECT_NE(log.find("Tool Family not handled: 2"), std::string::npos) << log;
    EXPECT_EQ(sim.session->LoadPsetInCalibrationMode(2), 5);
}

TEST(StoredDataOnSimulator, ALocalProgramThatCannotBeUsedGivesNoPSet)
{
    StoredDataOnSimulator sim("44 2: 00 14 01 02 03 04\n");
    ASSERT_TRUE(sim.ready);
    const size_t from = sim.requests().size();
    Cycle* pset = nullptr;
    EXPECT_NE(sim.session->getPSetFromHalqAdvanced(2, pset), 0);
    EXPECT_EQ(pset, nullptr);
    // The whole selection reference is read; a read that succeeded keeps the window.
    EXPECT_EQ(sim.requestsFrom(from), (std::vector<std::string>{"write 130 0: 0044 0002", "read 130 0 67"}));
}

TEST(StoredDataOnSimulator, AccessoriesStaySelectedAndABadCrcIsTheExtractionsCode)
{
    Bytes spoiled = accessoryBlock(9, "Crowfoot");
    spoiled[50] ^= 0x01;
    StoredDataOnSimulator sim("46 3:" + hexBytes(accessoryBlock(7, "Crowfoot 13")) + "\n" +
                              "46 4:" + hexBytes(spoiled) + "\n");
    ASSERT_TRUE(sim.ready);
    size_t from = sim.requests().size();
    RemovableAccessoryForBT accessory;
    ASSERT_EQ(sim.session->readRemovableAcccessoryParameters(3, accessory), 0);
    EXPECT_EQ(accessory.getUiID(), 7u);
    EXPECT_EQ(accessory.getSDescription(), "Crowfoot 13");
    EXPECT_EQ(accessory.getUniqueIdentifier().getGuidPart1(), 0xC1u);
    EXPECT_EQ(sim.requestsFrom(from), (std::vector<std::string>{"write 130 0: 0046 0003", "read 91 0 47"}));

    from = sim.requests().size();
    std::string log;
    log = captured([&] { EXPECT_EQ(sim.session->readRemovableAcccessoryParameters(4, accessory), 9); });
    EXPECT_NE(log.find("extractFrameRemovableAccessoryParameter returned tReturn=9"), std::string::npos)
        << log;
    EXPECT_EQ(accessory.getUiID(), 7u);
    EXPECT_EQ(sim.requestsFrom(from), (std::vector<std::string>{"write 130 0: 0046 0004", "read 91 0 47"}));
}

TEST(StoredDataOnSimulator, SelectionsAreReadFromTheirReferences)
{
    StoredDataOnSimulator sim("", "161 group=0: 0007 A1B2 0000 0000 0000 0000 0000 0000 0000\n");
    ASSERT_TRUE(sim.ready);
    APSelectBT selection;
    ASSERT_EQ(sim.session->readSelectedAP(selection), 0);
    EXPECT_EQ(selection.getUiAPId(), 7u);
    EXPECT_EQ(selection.getItsUniqueIdentifier()->getGuidPart1(), 0xA1B20000u);
}

TEST(StoredDataOnSimulator, DeletionsWriteTheirMessageAndTheStoreTakesItsTime)
{
    StoredDataOnSimulator sim("50 5:" + hexBytes(psetRecord(5, "Wheel nut", 1)) + "\n" +
                                  "50 6:" + hexBytes(psetRecord(6, "Hub", 2)) + "\n",
                              "", {"--delete-ms", "50", "--delete-busy", "1"});
    ASSERT_TRUE(sim.ready);
    // A pause between the attempts longer than the store's busy time, as the live one is:
    // an attempt after the pause always comes after the busy time.
    sim.session->setRetryPauseMs(60);
    struct Case
    {
        std::function<int()> operation;
        const char* message;
    };
    BatteryToolManagerYarvSession* s = sim.session;
    const std::vector<Case> cases = {
        {[s] { return s->deleteAP(7); }, "write 131 0: 4101 0007"},
        {[s] { return s->flushAllTraceAndLog(); }, "write 131 0: 5400 0000"},
        {[s] { return s->flushAllUsrInfo(); }, "write 131 0: 5500 0000"},
        {[s] { return s->deleteCurves(2, true, 5); }, "write 131 0: 4302 0005"},
        {[s] { return s->deleteCurves(2, false, 5); }, "write 131 0: 4202 0005"},
        {[s] { return s->flushAllResult(3); }, "write 131 0: 5200 0003"},
        {[s] { return s->deleteLocalProgram(4); }, "write 131 0: 4401 0004"},
        {[s] { return s->deleteRemovableAccessory(2); }, "write 131 0: 4601 0002"},
        {[s] { return s->deletePSet(5); }, "write 131 0: 5001 0005"},
    };
    for (const Case& c : cases)
    {
        const size_t from = sim.requests().size();
        // Each follows a deletion still under way (its first try is refused however late
        // it comes): the session's retries wait it out.
        EXPECT_EQ(c.operation(), 0) << c.message;
        const std::vector<std::string> requests = sim.requestsFrom(from);
        ASSERT_FALSE(requests.empty()) << c.message;
        EXPECT_EQ(requests.back(), c.message);
    }
    EXPECT_TRUE(sim.logger.contains("Flush curves OK"));
    EXPECT_TRUE(sim.logger.contains("Flush results OK"));
    std::ifstream simLog(sim.log);
    const std::string simText((std::istreambuf_iterator<char>(simLog)), std::istreambuf_iterator<char>());
    EXPECT_NE(simText.find("stored data busy, write refused"), std::string::npos);
    // PSet 5 is gone from the tool, PSet 6 stays.
    ASSERT_TRUE(yarvtest::waitUntil([&] { return sim.memoryText().find("\n50 5:") == std::string::npos; }));
    EXPECT_NE(sim.memoryText().find("\n50 6:"), std::string::npos);
}

TEST(StoredDataOnSimulator, ARefusedDeletionIsReportedWithItsStatus)
{
    StoredDataOnSimulator sim("", "", {"--stored-fault", "delete"});
    ASSERT_TRUE(sim.ready);
    // Every deletion is refused: no busy store to outlast between the attempts.
    sim.session->setRetryPauseMs(batmgrtest::kRefusalRetryPauseMs);
    std::string log;
    log = captured([&] { EXPECT_EQ(sim.session->flushAllCurve(4), 1); });
    EXPECT_NE(log.find("sendDeleteStoredData returned status="), std::string::npos) << log;
    EXPECT_TRUE(sim.logger.contains("Flush curves NOK"));
    log = captured([&] { EXPECT_EQ(sim.session->deleteAP(1), 1); });
    EXPECT_NE(log.find("sendDeleteStoredData returned status="), std::string::npos) << log;
}

TEST(StoredDataOnSimulator, TightCodesAreDeletedByNumberOnTheirSlots)
{
    StoredDataOnSimulator sim("", "", {"--api", "42"}, 42);
    ASSERT_TRUE(sim.ready);
    const size_t from = sim.requests().size();
    std::string log;
    log = captured([&] { EXPECT_EQ(sim.session->deleteTightCode({0, 2, 11}), 12); });
    EXPECT_NE(log.find("API not handled"), std::string::npos);
    EXPECT_EQ(sim.requestsFrom(from), (std::vector<std::string>{"write 131 0: 4901 0001"}));
}

TEST(StoredDataOnSimulator, TightCodesBeforeApi41AreOverwrittenWithABlankCode)
{
    StoredDataOnSimulator sim("", "", {"--api", "40"}, 40);
    ASSERT_TRUE(sim.ready);
    const size_t from = sim.requests().size();
    EXPECT_EQ(sim.session->deleteAllTightCode(), 0);
    const std::vector<std::string> requests = sim.requestsFrom(from);
    ASSERT_EQ(requests.size(), 12u);
    for (int slot = 0; slot < 4; ++slot)
    {
        char selection[40];
        std::snprintf(selection, sizeof selection, "write 130 0: 0049 %04X", slot);
        EXPECT_EQ(requests[3 * slot], selection);
        EXPECT_EQ(requests[3 * slot + 1].rfind("write 130 0:", 0), 0u) << requests[3 * slot + 1];
        EXPECT_EQ(requests[3 * slot + 2], "write 130 0: 0000 0000");
    }
}

TEST(StoredDataOnSimulator, APSetIsLoadedThroughTheModeRegisterAndReadBack)
{
    StoredDataOnSimulator sim("");
    ASSERT_TRUE(sim.ready);
    const size_t from = sim.requests().size();
    ASSERT_EQ(sim.session->loadPSet(302), 0);
    uint32_t loaded = 0;
    ASSERT_EQ(sim.session->getLoadedPSet(loaded, true), 0);
    EXPECT_EQ(loaded, 302u);
    EXPECT_EQ(sim.requestsFrom(from),
              (std::vector<std::string>{"write 31 0: 0300 012E", "write 31 0: 0300", "read 31 0 2"}));
}

#endif
