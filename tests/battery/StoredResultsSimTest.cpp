// Results and curves of the simulated tool's stores read by the session, the result
// counters, and the corrupted records dumped to files and acknowledged.
#include "StoredDataFixture.h"

#include "ActionResult.h"
#include "BTFrameResultV57.h"
#include "Curve.h"
#include "Result.h"
#include "RhpBinary.h"
#include "UniqueIdentifier.h"

#include <dirent.h>
#include <sys/wait.h>

#include <cstdlib>
#include <set>

#ifdef OVIK_DOCK_SIM

using namespace storeddatatest;

namespace storedresultstest
{

// A batch result of API 57 laid out by hand: identifier at 2, date at 18, result number
// at 26, additional number at 30, type 3 at 34, then the batch summary: AP result at 36,
// PSet at 52, AP number at 68, statuses at 72, count, NOK count and size at 74.
Bytes batchResult(uint32_t number, uint16_t ap, uint16_t count, uint16_t nok, uint16_t size)
{
    Bytes frame(120);
    for (int i = 0; i < 4; ++i)
    {
        putBE32(frame, 2 + 4 * i, 0x10000000u + number * 16 + static_cast<uint32_t>(i));
    }
    putBE32(frame, 26, number);
    putBE32(frame, 30, number + 1000);
    frame[35] = 3;
    putBE32(frame, 36, 0xA0000000u + number);
    frame[68] = uint8_t(ap >> 8);
    frame[69] = uint8_t(ap);
    frame[72] = 1;
    frame[73] = 1;
    frame[74] = uint8_t(count >> 8);
    frame[75] = uint8_t(count);
    frame[76] = uint8_t(nok >> 8);
    frame[77] = uint8_t(nok);
    frame[78] = uint8_t(size >> 8);
    frame[79] = uint8_t(size);
    return sealed(frame);
}

uint32_t be32(const Bytes& b, size_t at)
{
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// The bytes of a stored item as the simulator holds them in its memory file.
Bytes heldItem(const std::string& memory, const std::string& key)
{
    const size_t at = memory.find("\n" + key + ":");
    Bytes bytes;
    if (at == std::string::npos)
    {
        return bytes;
    }
    std::istringstream line(
        memory.substr(at + key.size() + 2, memory.find('\n', at + 1) - at - key.size() - 2));
    for (std::string byte; line >> byte;)
    {
        bytes.push_back(uint8_t(std::stoul(byte, nullptr, 16)));
    }
    return bytes;
}

std::set<std::string> filesIn(const std::string& folder)
{
    std::set<std::string> names;
    if (DIR* dir = opendir(folder.c_str()))
    {
        while (dirent* entry = readdir(dir))
        {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
            {
                names.insert(name);
            }
        }
        closedir(dir);
    }
    return names;
}

std::string fileText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The result counters: results at word 0, OK curves at 2, NOK curves at 3, total at 4 and 5.
const char* const kResultCount = "158 group=0: 0000 0000 0000 0000 0000 0063\n";

} // namespace storedresultstest

using namespace storedresultstest;

// The index is 16 bits: results under indexes with a high byte, one of them sharing its low
// byte with another's, are each selected and read as stored.
TEST(StoredResultsOnSimulator, ResultsReadEqualWhatTheToolHolds)
{
    const uint16_t indexes[] = {0, 1, 0x0100, 0xFFFF};
    std::string stored;
    for (uint32_t i = 0; i < 4; ++i)
    {
        stored += "52 " + std::to_string(indexes[i]) + ":" +
                  hexBytes(batchResult(41 + i, uint16_t(7 + i), uint16_t(3 + i), uint16_t(i % 2), 5)) + "\n";
    }
    StoredDataOnSimulator sim(stored, kResultCount);
    ASSERT_TRUE(sim.ready);

    uint32_t results = 0, ok = 0, nok = 0, total = 0;
    bool byType = false;
    size_t from = sim.requests().size();
    ASSERT_EQ(sim.session->readResultCount(results, ok, nok, byType, total), 0);
    EXPECT_EQ(results, 4u);
    EXPECT_EQ(total, 99u);
    // The counters need no window.
    EXPECT_EQ(sim.requestsFrom(from), (std::vector<std::string>{"read 158 0 6"}));

    const std::string memory = sim.memoryText();
    for (const uint16_t index : indexes)
    {
        const Bytes held = heldItem(memory, "52 " + std::to_string(index));
        ASSERT_EQ(held.size(), 120u) << index;
        from = sim.requests().size();
        Result result;
        int corrupted = -1;
        ASSERT_EQ(sim.session->readNANDResult(result, corrupted, index), 0);
        EXPECT_EQ(corrupted, 0);
        EXPECT_EQ(result.getItsUid()->getGuidPart1(), be32(held, 2));
        EXPECT_EQ(result.getItsUid()->getGuidPart4(), be32(held, 14));
        EXPECT_EQ(result.getUiIdRes(), be32(held, 26));
        EXPECT_EQ(result.getUiAdditionalId(), be32(held, 30));
        EXPECT_EQ(result.getItsUid_APRes()->getGuidPart1(), be32(held, 36));
        EXPECT_EQ(result.getUiIdAP(), uint32_t(held[68] << 8 | held[69]));
        EXPECT_EQ(result.getUiBatchCount(), uint32_t(held[74] << 8 | held[75]));
        EXPECT_EQ(result.getUiBatchCountNOK(), uint32_t(held[76] << 8 | held[77]));
        EXPECT_EQ(result.getUiBatchSize(), uint32_t(held[78] << 8 | held[79]));
        EXPECT_EQ(result.getUiIdTightStation(), 2u);
        char selection[32];
        std::snprintf(selection, sizeof selection, "write 130 0: 0052 %04X", index);
        EXPECT_EQ(
            sim.requestsFrom(from),
            (std::vector<std::string>{selection, "read 165 0 1", "read 165 0 60", "write 130 0: 0000 0000"}));
    }
}

TEST(StoredResultsOnSimulator, BadSizesAndChecksumsLeaveTheCallersResultAndReleaseTheWindow)
{
    Bytes spoiled = batchResult(43, 1, 1, 0, 1);
    spoiled[40] ^= 0x40;
    Bytes odd = batchResult(44, 1, 1, 0, 1);
    odd[1] = 101;
    struct Case
    {
        Bytes stored;
        int code;
        const char* log;
    };
    const std::vector<Case> cases = {
        {{0xFF, 0xFF, 0x00, 0x00}, 1, "size error : 65535"},
        {{0x00, 0x00, 0x12, 0x34}, 1, "size error : 0"},
        {odd, 1, "readAlpReference returned false"},
        {spoiled, 9, "extractFrameResult returned tReturn=9"},
    };
    std::string stored;
    for (size_t i = 0; i < cases.size(); ++i)
    {
        stored += "52 " + std::to_string(i) + ":" + hexBytes(cases[i].stored) + "\n";
    }
    StoredDataOnSimulator sim(stored, kResultCount);
    ASSERT_TRUE(sim.ready);
    for (size_t i = 0; i < cases.size(); ++i)
    {
        Result result;
        result.setUiIdRes(777);
        int corrupted = 0;
        const size_t from = sim.requests().size();
        std::string log;
        log = captured(
            [&] { EXPECT_EQ(sim.session->readNANDResult(result, corrupted, uint16_t(i)), cases[i].code); });
        EXPECT_NE(log.find(cases[i].log), std::string::npos) << cases[i].log << "\n" << log;
        EXPECT_EQ(result.getUiIdRes(), 777u) << cases[i].log;
        const std::vector<std::string> requests = sim.requestsFrom(from);
        ASSERT_FALSE(requests.empty());
        EXPECT_EQ(requests.back(), "write 130 0: 0000 0000") << cases[i].log;
    }
}

// A frame whose envelope passes and whose result type is unknown fails after the extraction has begun:
// the caller's result stays as it was, and a good read after it gives what the frame gives, as a copy.
TEST(StoredResultsOnSimulator, AReadThatFailsPastTheEnvelopeLeavesTheCallersResultAsItWas)
{
    Bytes unknownType = batchResult(50, 9, 9, 9, 9);
    unknownType[35] = 9;
    unknownType = sealed(unknownType);
    StoredDataOnSimulator sim("52 0:" + hexBytes(batchResult(41, 7, 3, 1, 5)) + "\n" +
                                  "52 1:" + hexBytes(unknownType) + "\n" +
                                  "52 2:" + hexBytes(batchResult(42, 8, 4, 0, 5)) + "\n",
                              kResultCount);
    ASSERT_TRUE(sim.ready);
    const std::string memory = sim.memoryText();
    // The frame's own extraction, completed and copied as the read did before it kept its result.
    auto asTheFrameGivesIt = [&](uint16_t index, const Result& previous)
    {
        const Bytes held = heldItem(memory, "52 " + std::to_string(index));
        RhpBinary bytes;
        bytes.append(held.data(), static_cast<unsigned>(held.size()));
        BTFrameResultV57 frame;
        Result extracted;
        int corrupted = 0;
        EXPECT_EQ(frame.extract(&extracted, bytes, &sim.session->getItsToolParameters(),
                                static_cast<unsigned>(sim.session->getMToolNumber()),
                                static_cast<unsigned>(sim.session->getMToolId()), &corrupted),
                  0);
        extracted.updateResultFromToolParam(sim.session->getMToolId(), sim.session->getItsToolParameters());
        Result copy(previous);
        copy = extracted;
        return copy;
    };

    Result result;
    int corrupted = 0;
    ASSERT_EQ(sim.session->readNANDResult(result, corrupted, 0), 0);
    const Result first(result);
    EXPECT_EQ(result, asTheFrameGivesIt(0, Result()));
    EXPECT_EQ(result.getUiAdditionalId(), 1041u);

    std::string log = captured([&] { EXPECT_EQ(sim.session->readNANDResult(result, corrupted, 1), 7); });
    EXPECT_NE(log.find("Incorrect result type"), std::string::npos) << log;
    EXPECT_EQ(result, first);
    EXPECT_EQ(result.getUiIdRes(), 41u);
    EXPECT_EQ(result.getUiAdditionalId(), 1041u);

    for (uint16_t index : {2, 0, 2})
    {
        const Result previous(result);
        ASSERT_EQ(sim.session->readNANDResult(result, corrupted, index), 0);
        const Result expected = asTheFrameGivesIt(index, previous);
        EXPECT_EQ(result, expected) << index;
        EXPECT_EQ(result.getUiAdditionalId(), expected.getUiAdditionalId()) << index;
        EXPECT_EQ(result.getUiIdRes(), index == 2 ? 42u : 41u);
    }
}

TEST(StoredResultsOnSimulator, TheTestCounterSpoilsThatManyGoodResults)
{
    StoredDataOnSimulator sim("52 0:" + hexBytes(batchResult(45, 1, 1, 0, 1)) + "\n", kResultCount);
    ASSERT_TRUE(sim.ready);
    sim.session->setTestCrcResultErrorCount(2);
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        Result result;
        int corrupted = 0;
        EXPECT_EQ(sim.session->readNANDResult(result, corrupted, 0), 9);
        EXPECT_EQ(result.getUiIdRes(), 0u);
    }
    Result result;
    int corrupted = 0;
    EXPECT_EQ(sim.session->readNANDResult(result, corrupted, 0), 0);
    EXPECT_EQ(result.getUiIdRes(), 45u);
    EXPECT_EQ(sim.session->getTestCrcResultErrorCount(), 0);
}

TEST(StoredResultsOnSimulator, CurvesSelectTheirStoreAndAreReleased)
{
    Bytes bad(40);
    bad = sealed(bad);
    bad[10] ^= 1;
    StoredDataOnSimulator sim("43 0:" + hexBytes(bad) + "\n" + "42 0: 00 00 00 00\n", kResultCount);
    ASSERT_TRUE(sim.ready);
    size_t from = sim.requests().size();
    Curve curve;
    std::string log;
    log = captured([&] { EXPECT_EQ(sim.session->readCurve(true, curve, 5), 9); });
    EXPECT_NE(log.find("extractFrameCurve returned tReturn=9"), std::string::npos) << log;
    EXPECT_TRUE(sim.logger.contains("Retrieved  curve decoding error"));
    EXPECT_EQ(sim.requestsFrom(from), (std::vector<std::string>{"write 130 0: 0043 0000", "read 170 0 1",
                                                                "read 170 0 20", "write 130 0: 0000 0000"}));

    from = sim.requests().size();
    log = captured([&] { EXPECT_EQ(sim.session->readCurve(false, curve, 0), 1); });
    EXPECT_NE(log.find("size error : 0"), std::string::npos) << log;
    EXPECT_EQ(sim.requestsFrom(from),
              (std::vector<std::string>{"write 130 0: 0042 0000", "read 170 0 1", "write 130 0: 0000 0000"}));
}

// The generator of stored items beside the simulator lays results out as the tool does.
TEST(StoredResultsOnSimulator, GeneratedStoresAreReadAsTheToolHoldsThem)
{
    TempFolder scratch;
    const std::string out = scratch.path() + "/stored.txt";
    const std::string command =
        "python3 " OVIK_STORED_DATA_GENERATOR " --results 20 --curves-ok 2 --psets 7 > " + out;
    const int status = std::system((command + " 2>/dev/null").c_str());
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
    {
        GTEST_SKIP() << "no python3 to run the generator";
    }
    ASSERT_EQ(status, 0);
    std::string stored = fileText(out);
    stored = stored.substr(stored.find('\n') + 1); // the fixture writes the section line
    StoredDataOnSimulator sim(stored, kResultCount);
    ASSERT_TRUE(sim.ready);
    uint32_t results = 0, ok = 0, nok = 0, total = 0;
    bool byType = false;
    ASSERT_EQ(sim.session->readResultCount(results, ok, nok, byType, total), 0);
    EXPECT_EQ(results, 20u);
    const Bytes held = heldItem(sim.memoryText(), "52 19");
    ASSERT_FALSE(held.empty());
    Result result;
    int corrupted = 0;
    ASSERT_EQ(sim.session->readNANDResult(result, corrupted, 19), 0);
    EXPECT_EQ(result.getUiIdRes(), be32(held, 26));
    EXPECT_EQ(result.getItsUid()->getGuidPart3(), be32(held, 10));
    const Bytes heldCurve = heldItem(sim.memoryText(), "43 0");
    ASSERT_FALSE(heldCurve.empty());
    Curve curve;
    ASSERT_EQ(sim.session->readCurve(true, curve, 0), 0);
    EXPECT_EQ(curve.getCurveGUID().getGuidPart1(), be32(heldCurve, 2));
    EXPECT_EQ(curve.getUiCurvePointCount(), 8u);
}

// Corrupted records: dumps in a folder of the test, markers in another.
struct CorruptedOnSimulator
{
    explicit CorruptedOnSimulator(bool keepAll, const std::string& stored)
    {
        if (keepAll)
        {
            std::ofstream(markers.path() + "/store_all_corrupted_results");
            std::ofstream(markers.path() + "/store_all_corrupted_curves");
        }
        BatteryToolManagerYarvSession::setMarkerFolder(markers.path());
        BatteryToolManagerYarvSession::setDumpFolder(dumps.path());
        sim.reset(new StoredDataOnSimulator(stored, kResultCount));
    }
    ~CorruptedOnSimulator()
    {
        sim.reset();
        BatteryToolManagerYarvSession::setMarkerFolder("/var/tmp");
        BatteryToolManagerYarvSession::setDumpFolder("/var/logs");
    }
    std::string dumpName(const char* kind, int n) const
    {
        return std::string("corrupted_") + kind + "_" + std::to_string(sim->session->getIDumpStamp()) +
               "_TU2_n" + std::to_string(n) + ".log";
    }

    TempFolder markers, dumps;
    std::unique_ptr<StoredDataOnSimulator> sim;
};

TEST(StoredResultsOnSimulator, CorruptedResultsAreDumpedThenAcknowledgedAndOlderDumpsGo)
{
    const Bytes first = batchResult(51, 1, 1, 0, 1), second = batchResult(52, 1, 1, 0, 1);
    CorruptedOnSimulator c(false, "52 0:" + hexBytes(first) + "\n52 1:" + hexBytes(second) + "\n");
    ASSERT_TRUE(c.sim->ready);
    EXPECT_NE(c.sim->session->getIDumpStamp(), 0);
    // Not a dump of this tool, or not a dump at all: kept.
    std::ofstream(c.dumps.path() + "/corrupted_result_1_TU3_n1.log") << "x";
    std::ofstream(c.dumps.path() + "/corrupted_result_x_TU2_n1.log") << "x";

    size_t from = c.sim->requests().size();
    EXPECT_EQ(c.sim->session->readResultCorrupted(1), 0);
    EXPECT_EQ(fileText(c.dumps.path() + "/" + c.dumpName("result", 1)), hexBytes(first, false));
    EXPECT_TRUE(c.sim->logger.contains("Send Result ACK, nbResults=1"));
    EXPECT_EQ(c.sim->requestsFrom(from),
              (std::vector<std::string>{"write 130 0: 0052 0000", "read 165 0 1", "read 165 0 60",
                                        "write 165 0: 0001", "write 130 0: 0000 0000"}));
    // The acknowledged result left the tool; the next is now first.
    ASSERT_TRUE(yarvtest::waitUntil([&] { return heldItem(c.sim->memoryText(), "52 0") == second; }));

    EXPECT_EQ(c.sim->session->readResultCorrupted(1), 0);
    EXPECT_EQ(filesIn(c.dumps.path()),
              (std::set<std::string>{c.dumpName("result", 2), "corrupted_result_1_TU3_n1.log",
                                     "corrupted_result_x_TU2_n1.log"}));
    EXPECT_EQ(fileText(c.dumps.path() + "/" + c.dumpName("result", 2)), hexBytes(second, false));
}

TEST(StoredResultsOnSimulator, KeptDumpsAreNeverOverwritten)
{
    const Bytes first = batchResult(61, 1, 1, 0, 1);
    CorruptedOnSimulator c(true, "52 0:" + hexBytes(first) + "\n");
    ASSERT_TRUE(c.sim->ready);
    // A dump of the same name from before: the new one takes the next number.
    std::ofstream(c.dumps.path() + "/" + c.dumpName("result", 1)) << "older";
    EXPECT_EQ(c.sim->session->readResultCorrupted(1), 0);
    EXPECT_EQ(fileText(c.dumps.path() + "/" + c.dumpName("result", 1)), "older");
    EXPECT_EQ(fileText(c.dumps.path() + "/" + c.dumpName("result", 2)), hexBytes(first, false));
}

// Where no dump can be written the record stays on the tool.
TEST(StoredResultsOnSimulator, AnUnwrittenDumpIsNotAcknowledged)
{
    const Bytes kept = batchResult(62, 1, 1, 0, 1);
    CorruptedOnSimulator missing(true, "52 0:" + hexBytes(kept) + "\n");
    ASSERT_TRUE(missing.sim->ready);
    BatteryToolManagerYarvSession::setDumpFolder(missing.dumps.path() + "/absent");
    const size_t from = missing.sim->requests().size();
    std::string log;
    log = captured([&] { EXPECT_EQ(missing.sim->session->readResultCorrupted(1), 1); });
    EXPECT_NE(log.find("Result not acknowledged, its dump was not written"), std::string::npos) << log;
    for (const std::string& request : missing.sim->requestsFrom(from))
    {
        EXPECT_NE(request, "write 165 0: 0001");
    }
    EXPECT_EQ(heldItem(missing.sim->memoryText(), "52 0"), kept);
}

TEST(StoredResultsOnSimulator, CorruptedCurvesAreAcknowledgedByTheirStoresCount)
{
    Bytes curveA(30), curveB(30);
    curveA[5] = 0xAA;
    curveB[5] = 0xBB;
    curveA = sealed(curveA);
    curveB = sealed(curveB);
    CorruptedOnSimulator c(false, "43 0:" + hexBytes(curveA) + "\n43 1:" + hexBytes(curveB) + "\n");
    ASSERT_TRUE(c.sim->ready);

    // Dumped, not acknowledged when none is asked: 1.
    EXPECT_EQ(c.sim->session->readCurveCorrupted(true, false), 1);
    EXPECT_EQ(fileText(c.dumps.path() + "/" + c.dumpName("curve", 1)), hexBytes(curveA, false));

    const size_t from = c.sim->requests().size();
    EXPECT_EQ(c.sim->session->readCurveCorrupted(true, true), 0);
    // Two OK curves held: the acknowledgement of number 2, the oldest.
    EXPECT_EQ(c.sim->requestsFrom(from),
              (std::vector<std::string>{"write 130 0: 0043 0000", "read 170 0 1", "read 170 0 15",
                                        "read 158 0 6", "write 170 0: 0002", "write 130 0: 0000 0000"}));
    ASSERT_TRUE(yarvtest::waitUntil([&] { return heldItem(c.sim->memoryText(), "43 0") == curveB; }));
    EXPECT_EQ(filesIn(c.dumps.path()), (std::set<std::string>{c.dumpName("curve", 2)}));
}

#endif
