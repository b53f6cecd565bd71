// The session's selection, send and set operations written into the simulated tool:
// the simulator's journal of the writes it took, in order, against the frames the
// tool's adapter builds.
#include "ManagerOverSimulator.h"

#include "BatteryToolAPIAdapter.h"
#include "RemovableAccessoryForBT.h"
#include "SelectionRecordsBT.h"
#include "UniqueIdentifier.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#ifdef OVIK_DOCK_SIM

using namespace batmgrtest;

namespace sessionsendtest
{

// Reference numbers of the installed table of API 57.
constexpr int kMode = 31;
constexpr int kCommand = 30;
constexpr int kRAParameters = 91;
constexpr int kAccessStoredData = 130;
constexpr int kAPSelect = 161;
constexpr int kBatchAction = 178;
constexpr int kCurve = 170;

// One write of the simulator's journal: the stored-data kind and index open then,
// the reference and the bytes in the tool's byte order.
struct Written
{
    unsigned kind = 0;
    unsigned index = 0;
    int reference = 0;
    std::vector<uint8_t> bytes;
    bool operator==(const Written& o) const
    {
        return kind == o.kind && index == o.index && reference == o.reference && bytes == o.bytes;
    }
};

std::ostream& operator<<(std::ostream& out, const Written& w)
{
    out << "{kind " << w.kind << " index " << w.index << " ref " << w.reference << ":";
    for (uint8_t b : w.bytes)
        out << " " << std::hex << int(b) << std::dec;
    return out << "}";
}

std::vector<Written> journalOf(const std::string& memoryFile)
{
    std::ifstream in(memoryFile);
    std::vector<Written> journal;
    bool inJournal = false;
    for (std::string line; std::getline(in, line);)
    {
        if (!line.empty() && line[0] == '[')
        {
            inJournal = line == "[journal]";
            continue;
        }
        unsigned kind = 0, index = 0, reference = 0, at = 0;
        int used = 0;
        if (!inJournal || std::sscanf(line.c_str(), "kind=%x index=%x ref=%u at=%u:%n", &kind, &index,
                                      &reference, &at, &used) != 4)
            continue;
        Written w{kind, index, static_cast<int>(reference), {}};
        std::istringstream words(line.substr(static_cast<size_t>(used)));
        for (unsigned word = 0; words >> std::hex >> word;)
        {
            w.bytes.push_back(static_cast<uint8_t>(word >> 8));
            w.bytes.push_back(static_cast<uint8_t>(word & 0xFF));
        }
        journal.push_back(w);
    }
    return journal;
}

// The journal's entries after the first `from`.
std::vector<Written> since(const std::vector<Written>& journal, size_t from)
{
    return std::vector<Written>(journal.begin() + static_cast<long>(std::min(from, journal.size())),
                                journal.end());
}

std::vector<uint8_t> bytesOf(const RhpBinary& frame, size_t count = 0)
{
    const size_t n = count != 0 ? count : frame.getSize();
    return std::vector<uint8_t>(frame.getData(), frame.getData() + n);
}

// The simulated tool with its session and the session's adapter of API 57.
struct SendFixture
{
    explicit SendFixture(const char* name, std::vector<std::string> options = {})
        : sim(name, 1, 0x8003, "", std::move(options))
    {
        if (!sim.callback.waitStates(1))
            return;
        session = sim.manager->getItsBatteryToolManagerYarvSession();
        std::string version, optional;
        if (session != nullptr && sim.manager->readAPIVersion(version, optional) == 0)
            ready = session->getItsBatteryToolAPIAdapter() != nullptr;
    }
    std::vector<Written> journal() const
    {
        sim.syncFiles();
        return journalOf(sim.memory);
    }

    ManagerOverSimulator sim;
    BatteryToolManagerYarvSession* session = nullptr;
    bool ready = false;
    BatteryToolAPIAdapter adapter{BT_API_V57};
};

} // namespace sessionsendtest

using namespace sessionsendtest;

TEST(SessionSendOnSimulator, SelectionsSetsAndStoredDataAccessesAreWrittenInOrder)
{
    SendFixture f("send-order");
    ASSERT_TRUE(f.ready);
    BatteryToolManagerYarvSession& s = *f.session;
    const size_t start = f.journal().size();

    APSelectBT ap;
    ap.setUiAPId(7);
    RhpBinary apFrame;
    ASSERT_TRUE(f.adapter.buildFrameAPSelect(apFrame, &ap));
    EXPECT_EQ(s.selectAP(ap), 0);

    RhpBinary modeFrame;
    ASSERT_TRUE(f.adapter.buildFrameRemoteControlModeSelect(modeFrame, 3));
    EXPECT_EQ(s.selectRemoteControlMode(3), 0);

    EXPECT_EQ(s.setBatchAction(0x0102, 0x0304), 0);
    EXPECT_EQ(s.setClearTighteningCounter(0x12345), 0);

    UniqueIdentifier list;
    list.setGuidPart1(0x01020304);
    list.setGuidPart4(0x0D0E0F10);
    RhpBinary marker;
    ASSERT_EQ(f.adapter.buildFrameDataMarker(marker, &list), 0);
    EXPECT_EQ(s.setAPListGUID(list), 0);

    UniqueIdentifier curve;
    curve.setGuidPart2(0xCAFE);
    RhpBinary ack;
    ASSERT_TRUE(f.adapter.buildFrameAckGUID(ack, &curve));
    EXPECT_EQ(s.setLastCurveAck(curve, true), 0);
    EXPECT_EQ(s.setLastCurveAck(curve, false), 0);

    const std::vector<uint8_t> closed{0, 0, 0, 0};
    const std::vector<Written> expected{
        {0, 0, kAPSelect, bytesOf(apFrame)},
        {0, 0, kMode, bytesOf(modeFrame, 4)},
        // Bytes 02 01 04 03 in host order: the tool's words are the action and the value.
        {0, 0, kBatchAction, {0x01, 0x02, 0x03, 0x04}},
        {0, 0, kCommand, {0x01, 0x00, 0x23, 0x45}},
        {0x4D, 0, kAccessStoredData, {0x00, 0x4D, 0x00, 0x00}},
        {0x4D, 0, kAccessStoredData, bytesOf(marker, 16)},
        {0, 0, kAccessStoredData, closed},
        {0x43, 0, kAccessStoredData, {0x00, 0x43, 0x00, 0x00}},
        {0x43, 0, kCurve, bytesOf(ack)},
        {0, 0, kAccessStoredData, closed},
        {0x42, 0, kAccessStoredData, {0x00, 0x42, 0x00, 0x00}},
        {0x42, 0, kCurve, bytesOf(ack)},
        {0, 0, kAccessStoredData, closed},
    };
    EXPECT_EQ(since(f.journal(), start), expected);
    EXPECT_TRUE(f.sim.end());
}

// A refused write is reported as a failure, and an opened access is still closed; an
// accessory's access is left open as the tool expects.
TEST(SessionSendOnSimulator, RefusedWritesFailAndTheAccessIsClosedAllTheSame)
{
    SendFixture f("send-refused", {"--refuse-write", "Curve=4A", "--refuse-write", "BatchAction"});
    ASSERT_TRUE(f.ready);
    // Refused, not busy: the attempts again need no pause that outlasts a busy store.
    f.session->setRetryPauseMs(batmgrtest::kRefusalRetryPauseMs);
    BatteryToolManagerYarvSession& s = *f.session;
    const size_t start = f.journal().size();

    UniqueIdentifier curve;
    curve.setGuidPart3(5);
    EXPECT_EQ(s.setLastCurveAck(curve, true), 1);
    EXPECT_EQ(s.setBatchAction(1, 2), 1);
    RemovableAccessoryForBT accessory;
    accessory.setUiID(0x21);
    RhpBinary parameters;
    const bool built = f.adapter.buildFrameRemovableAccessoryParameter(parameters, &accessory);
    EXPECT_EQ(s.sendRemovableAcccessoryParameters(accessory), built ? 0 : 1);

    std::vector<Written> expected{
        {0x43, 0, kAccessStoredData, {0x00, 0x43, 0x00, 0x00}},
        {0, 0, kAccessStoredData, {0, 0, 0, 0}},
        {0x46, 0x21, kAccessStoredData, {0x00, 0x46, 0x00, 0x21}},
    };
    if (built)
        expected.push_back({0x46, 0x21, kRAParameters, bytesOf(parameters)});
    EXPECT_EQ(since(f.journal(), start), expected);
    const std::string log = f.sim.simulatorLog();
    EXPECT_NE(log.find("write 4 of reference 170 refused"), std::string::npos);
    EXPECT_TRUE(f.sim.end());
}

// While the session is being ended nothing is written, and the operations fail.
TEST(SessionSendOnSimulator, NothingIsWrittenWhileDisconnecting)
{
    SendFixture f("send-disconnecting");
    ASSERT_TRUE(f.ready);
    BatteryToolManagerYarvSession& s = *f.session;
    const size_t start = f.journal().size();

    s.setDisconnectingInProgress(true);
    EXPECT_TRUE(s.isDisconnectingInProgress());
    APSelectBT ap;
    EXPECT_EQ(s.selectAP(ap), 1);
    EXPECT_EQ(s.setClearTighteningCounter(1), 1);
    UniqueIdentifier list;
    EXPECT_EQ(s.setAPListGUID(list), 1);
    EXPECT_EQ(f.journal().size(), start);

    s.setDisconnectingInProgress(false);
    EXPECT_EQ(s.setClearTighteningCounter(1), 0);
    EXPECT_EQ(f.journal().size(), start + 1);
    EXPECT_TRUE(f.sim.end());
}

#endif
