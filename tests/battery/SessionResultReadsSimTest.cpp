// The session's result read in both modes, the tool family of the calibration numbering
// in both wireless modes, and the session's time measures, over the whole road to
// ovik-dock-sim.
#include "StoredDataFixture.h"

#include "ActionResult.h"
#include "Curve.h"
#include "ITimeMeasurementMgr.h"
#include "PSetBTForCalibrationList.h"
#include "Result.h"
#include "TimeMeasure.h"
#include "ToolCharacteristics.h"
#include "ToolLocksBT.h"
#include "ToolParameters.h"
#include "UniqueIdentifier.h"

#include <memory>

#ifdef OVIK_DOCK_SIM

using namespace storeddatatest;

namespace sessionresultreadstest
{

uint32_t heldBE32(const Bytes& b, size_t at)
{
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// The bytes of the stored item "<kind> <index>" of the simulator's memory file.
Bytes heldStoredItem(const std::string& memory, const std::string& key)
{
    Bytes bytes;
    const size_t at = memory.find("\n" + key + ":");
    if (at != std::string::npos)
    {
        const size_t start = at + key.size() + 2;
        std::istringstream line(memory.substr(start, memory.find('\n', start) - start));
        for (std::string byte; line >> byte;)
        {
            bytes.push_back(uint8_t(std::stoul(byte, nullptr, 16)));
        }
    }
    return bytes;
}

// A time-measurement manager that makes a measure for each name asked and keeps what
// it is given back.
class RecordingTimeMeasurementMgr : public ITimeMeasurementMgr
{
public:
    TimeMeasure* getTimeMeasure(const std::string& name) override
    {
        measures.emplace_back(new TimeMeasure(name, 0, true));
        return measures.back().get();
    }
    void releaseTimeMeasure(TimeMeasure* measure) override { released.push_back(measure->getName()); }
    uint64_t count(const std::string& text) const
    {
        for (const auto& measure : measures)
        {
            if (measure->getName().find("], " + text + " ") != std::string::npos)
            {
                return measure->getCount();
            }
        }
        return ~uint64_t(0);
    }

    std::vector<std::unique_ptr<TimeMeasure>> measures;
    std::vector<std::string> released;
};

} // namespace sessionresultreadstest

using namespace sessionresultreadstest;

// A press makes a tightening: in live-result mode the read takes the tool's live result
// and erases it, with no stored-data selection; otherwise it is the stored result.
TEST(SessionResultReadsOnSimulator, TheReadFollowsTheLiveResultMode)
{
    StoredDataOnSimulator sim("", "", {"--presses-per-result", "1"});
    ASSERT_TRUE(sim.ready);
    ASSERT_EQ(sim.session->remoteControlPressTrigger(), 0);
    ASSERT_TRUE(yarvtest::waitUntil([&] { return sim.memoryText().find("\n52 0:") != std::string::npos; }));

    sim.session->setBLiveResultMode(true);
    size_t from = sim.requests().size();
    Result live;
    int corrupted = -1;
    std::string log = captured([&] { EXPECT_EQ(sim.session->readResult(live, corrupted, 7), 0); });
    EXPECT_NE(log.find("readLiveResult..."), std::string::npos) << log;
    EXPECT_NE(log.find("Live Result Deleted !"), std::string::npos) << log;
    ASSERT_NE(live.getItsActionResult(), nullptr);
    EXPECT_EQ(corrupted, -1);
    std::vector<std::string> requests = sim.requestsFrom(from);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0], "read 166 0 13");
    EXPECT_EQ(requests[1].rfind("write 166 0:", 0), 0u) << requests[1];
    // Erased: a second read finds none and changes nothing.
    Result none;
    none.setUiIdRes(777);
    EXPECT_EQ(sim.session->readResult(none, corrupted, 0), 1);
    EXPECT_EQ(none.getUiIdRes(), 777u);

    sim.session->setBLiveResultMode(false);
    const Bytes held = heldStoredItem(sim.memoryText(), "52 0");
    ASSERT_EQ(held.size(), 120u);
    from = sim.requests().size();
    Result stored;
    ASSERT_EQ(sim.session->readResult(stored, corrupted, 0), 0);
    EXPECT_EQ(corrupted, 0);
    EXPECT_EQ(stored.getUiIdRes(), heldBE32(held, 26));
    EXPECT_EQ(stored.getItsUid()->getGuidPart1(), heldBE32(held, 2));
    requests = sim.requestsFrom(from);
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front(), "write 130 0: 0052 0000");
    EXPECT_EQ(requests.back(), "write 130 0: 0000 0000");
}

// A KVR7 battery tool in standalone wireless mode is numbered as a Wendo advanced tool:
// its calibration PSets are its local programs, loaded 300 above. In the other mode it
// keeps its own numbering. Other families do not ask the tool.
TEST(SessionResultReadsOnSimulator, AStandaloneKvr7BatteryToolCountsAsWendoAdvanced)
{
    StoredDataOnSimulator sim("");
    ASSERT_TRUE(sim.ready);
    ToolCharacteristics& tool = *sim.session->getItsToolParameters().getItsToolCharacteristics();
    tool.setTToolFamily(4);

    size_t from = sim.requests().size();
    EXPECT_EQ(sim.session->LoadPsetInCalibrationMode(2), 0);
    EXPECT_EQ(sim.requestsFrom(from),
              (std::vector<std::string>{"write 31 0: 0010", "read 31 0 2", "write 31 0: 0300 0002"}));

    const uint8_t request[] = {0x00, 0x10, 0x00, 0x02};
    OctetData standalone(request, sizeof request);
    ASSERT_EQ(sim.session->writeAlpReference("Mode", standalone, false, 0, 0), 0);
    from = sim.requests().size();
    EXPECT_EQ(sim.session->LoadPsetInCalibrationMode(2), 0);
    EXPECT_EQ(sim.requestsFrom(from),
              (std::vector<std::string>{"write 31 0: 0010", "read 31 0 2", "write 31 0: 0300 012E"}));
    // The calibration list comes from the local programs (none stored: an empty list).
    from = sim.requests().size();
    PSetBTForCalibrationList list;
    EXPECT_EQ(sim.session->getPSetListForCalibration(list), 0);
    EXPECT_EQ(list.getNbPSets(), 0);
    const std::vector<std::string> requests = sim.requestsFrom(from);
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(requests[2], "write 130 0: 0044 0001");

    // A Wendo tool is not asked for its wireless mode.
    tool.setTToolFamily(5);
    from = sim.requests().size();
    EXPECT_EQ(sim.session->LoadPsetInCalibrationMode(2), 0);
    EXPECT_EQ(sim.requestsFrom(from), (std::vector<std::string>{"write 31 0: 0300 012E"}));
}

// With a time-measurement manager in the process, the session takes its sixteen
// measures by name at construction, times the operations with them and hands them back
// in the same order when it goes; nothing is logged as missing.
TEST(SessionResultReadsOnSimulator, TimeMeasuresAreTakenUsedAndHandedBack)
{
    RecordingTimeMeasurementMgr measurements;
    ASSERT_EQ(ITimeMeasurementMgr::GetInstance(), &measurements);
    Bytes curve(600);
    for (size_t at = 26; at + 2 < curve.size(); ++at)
    {
        curve[at] = uint8_t(at);
    }
    Bytes result(120);
    result[35] = 3;
    result[72] = 1;
    result[73] = 1;
    std::string log;
    std::unique_ptr<StoredDataOnSimulator> sim;
    log = captured(
        [&]
        {
            sim.reset(new StoredDataOnSimulator("52 0:" + hexBytes(sealed(result)) + "\n43 0:" +
                                                hexBytes(sealed(curve)) + "\n42 0: 00 00 00 00\n"));
        });
    ASSERT_TRUE(sim->ready);
    EXPECT_EQ(log.find("pITimeMeasurementMgr is NULL"), std::string::npos) << log;

    const std::vector<const char*> texts = {"set AP proc",
                                            "set PSet proc",
                                            "delete AP proc",
                                            "delete PSet proc",
                                            "flush all result proc",
                                            "get tool lock proc",
                                            "get tool mutex proc",
                                            "set tool lock proc",
                                            "set tool mutex proc",
                                            "read curve proc",
                                            "set curve ack proc",
                                            "read result proc",
                                            "set result ack proc",
                                            "set startAcknowledge proc",
                                            "read All Tool Parameter proc",
                                            "synchro time between BT / KVR7 proc"};
    const std::string prefix =
        "YarvDeviceManager[ToolId:4 ; deviceId:" + std::to_string(sim->device->getSessionId()) + "], ";
    std::vector<std::string> names;
    for (const char* text : texts)
    {
        names.push_back(prefix + text + " ");
    }
    ASSERT_EQ(measurements.measures.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i)
    {
        EXPECT_EQ(measurements.measures[i]->getName(), names[i]);
    }

    Result read;
    int corrupted = 0;
    EXPECT_EQ(sim->session->readNANDResult(read, corrupted, 0), 0);
    // The measure times the read of a curve whatever its extraction finds in it.
    Curve ok;
    captured([&] { sim->session->readCurve(true, ok, 0); });
    // A curve whose size is refused is not timed.
    Curve nok;
    captured([&] { EXPECT_EQ(sim->session->readCurve(false, nok, 0), 1); });
    EXPECT_EQ(sim->session->deleteAP(3), 0);
    EXPECT_EQ(sim->session->deletePSet(4), 0);
    int mutex = 0;
    EXPECT_EQ(sim->session->getToolMutex(mutex), 0);
    EXPECT_EQ(sim->session->setToolMutex(2), 0);
    ToolLocksBT locks;
    sim->session->readToolLock(locks);
    EXPECT_EQ(measurements.count("read result proc"), 1u);
    EXPECT_EQ(measurements.count("read curve proc"), 1u);
    EXPECT_EQ(measurements.count("delete AP proc"), 1u);
    EXPECT_EQ(measurements.count("delete PSet proc"), 1u);
    EXPECT_EQ(measurements.count("get tool mutex proc"), 1u);
    EXPECT_EQ(measurements.count("set tool mutex proc"), 1u);
    EXPECT_EQ(measurements.count("get tool lock proc"), 1u);
    EXPECT_EQ(measurements.count("set AP proc"), 0u);
    for (const auto& measure : measurements.measures)
    {
        EXPECT_FALSE(measure->isRunning()) << measure->getName();
    }

    log = captured([&] { sim.reset(); });
    EXPECT_EQ(log.find("pITimeMeasurementMgr is NULL"), std::string::npos) << log;
    EXPECT_EQ(measurements.released, names);
}

#endif

// The polling's default cap: about thirty seconds of presses at its 700 ms step before
// a tool that gives no result has its trigger released; a release waits three seconds
// at most for the result of a running tightening; a refused reference access is tried
// again after 250 ms.
TEST(SessionResultReads, AFreshSessionHasTheDefaultPressCap)
{
    yarvtest::ensureRuntime();
    BatteryToolYarvDeviceManagerImplementationPkg::BatteryToolManagerYarvSession session;
    EXPECT_EQ(session.getMaxTriggerPresses(), 43u);
    EXPECT_EQ(session.getWaitingPeriodMs(), 700);
    EXPECT_EQ(session.getReleaseResultWaitMs(), 3000);
    EXPECT_EQ(session.getRetryPauseMs(), 250);
    EXPECT_EQ(BatteryToolYarvDeviceManagerImplementationPkg::BatteryToolManagerYarvSession::
                  DEFAULT_MAX_TRIGGER_PRESSES,
              43u);
}

// The session that a manager made as the program makes it gives a tool: the same step,
// bounds and pause, and the manager's 1300 ms between the checks of a sealed checksum.
TEST(SessionResultReads, TheProgramsManagerGivesItsToolSessionTheSessionDefaults)
{
    yarvtest::ensureRuntime();
    struct ProgramManager : BatteryToolYarvDeviceManagerImplementationPkg::BatteryToolYarvDeviceManager
    {
        ProgramManager() : BatteryToolYarvDeviceManager(3) {}
        using BatteryToolYarvDeviceManager::createToolSession;
    } manager;
    const std::unique_ptr<BatteryToolYarvDeviceManagerImplementationPkg::BatteryToolManagerYarvSession> session(
        manager.createToolSession(nullptr));
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->getMaxTriggerPresses(), 43u);
    EXPECT_EQ(session->getWaitingPeriodMs(), 700);
    EXPECT_EQ(session->getReleaseResultWaitMs(), 3000);
    EXPECT_EQ(session->getRetryPauseMs(), 250);
    EXPECT_EQ(session->getAlpRefCheckPeriod(), 1300u);
}
