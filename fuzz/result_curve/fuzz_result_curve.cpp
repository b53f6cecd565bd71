// The result and curve frames as a tool sends them: the first byte picks the frame (and, with its high bit
// set, has the harness write the size field and the CRC so the decoding behind the envelope is reached),
// the rest is the frame. No input reads past the frame or the working copy, an envelope refusal leaves
// the target as it was, a result that held the largest V57 tightening before ends as a new one does, and
// a curve always keeps its points inside its 2,004 places.
#include "ActionResult.h"
#include "BTFrameCurveV32.h"
#include "BTFrameCurveV33.h"
#include "BTFrameCurveV36.h"
#include "BTFrameCurveV42.h"
#include "BTFrameCurveV47.h"
#include "BTFrameCurveV50.h"
#include "BTFrameCurveV56.h"
#include "BTFrameEnvelope.h"
#include "BTFrameLiveResultV42.h"
#include "BTFrameResultCountV32.h"
#include "BTFrameResultCountV33.h"
#include "BTFrameResultCountV46.h"
#include "BTFrameResultV32.h"
#include "BTFrameResultV33.h"
#include "BTFrameResultV34.h"
#include "BTFrameResultV41.h"
#include "BTFrameResultV42.h"
#include "BTFrameResultV43.h"
#include "BTFrameResultV45.h"
#include "BTFrameResultV47.h"
#include "BTFrameResultV56.h"
#include "BTFrameResultV57.h"
#include "Crc16CCITTQzur.h"
#include "Curve.h"
#include "Result.h"
#include "ToolCharacteristics.h"
#include "ToolParameters.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
std::vector<std::unique_ptr<BTFrameResult>> results()
{
    std::vector<std::unique_ptr<BTFrameResult>> v;
    v.emplace_back(new BTFrameResultV32);
    v.emplace_back(new BTFrameResultV33);
    v.emplace_back(new BTFrameResultV34);
    v.emplace_back(new BTFrameResultV41);
    v.emplace_back(new BTFrameResultV42);
    v.emplace_back(new BTFrameResultV43);
    v.emplace_back(new BTFrameResultV45);
    v.emplace_back(new BTFrameResultV47);
    v.emplace_back(new BTFrameResultV56);
    v.emplace_back(new BTFrameResultV57);
    return v;
}
std::vector<std::unique_ptr<BTFrameCurve>> curves()
{
    std::vector<std::unique_ptr<BTFrameCurve>> v;
    v.emplace_back(new BTFrameCurveV32);
    v.emplace_back(new BTFrameCurveV33);
    v.emplace_back(new BTFrameCurveV36);
    v.emplace_back(new BTFrameCurveV42);
    v.emplace_back(new BTFrameCurveV47);
    v.emplace_back(new BTFrameCurveV50);
    v.emplace_back(new BTFrameCurveV56);
    return v;
}
void makeTool(ToolParameters& tool)
{
    tool.getItsToolCharacteristics()->setTToolFamily(4);
    tool.getItsToolCharacteristics()->setRGearRatio(10);
    tool.getItsToolCharacteristics()->setRToolMaximumTorque(50);
}

// The largest V57 tightening, of spindle 2: ten steps with gyroscope angles and trends, ten tight codes
// and a full custom block.
RhpBinary largestV57()
{
    std::vector<uint8_t> f(1894, 0);
    auto put16 = [&](std::size_t at, unsigned v)
    {
        f[at] = static_cast<uint8_t>(v >> 8);
        f[at + 1] = static_cast<uint8_t>(v);
    };
    auto put32 = [&](std::size_t at, uint32_t v)
    {
        put16(at, v >> 16);
        put16(at + 2, v & 0xFFFF);
    };
    put16(34, 1);
    put16(68, 0x4000); // the curve's GUID
    put32(98, 2 * 65536);
    put32(106, 65536);
    put32(110, 65536);
    put32(114, 10000);
    put16(118, 10000);
    put16(128, 10);
    for (unsigned i = 0; i < 10; ++i)
    {
        const std::size_t r = 218 + 86 * i;
        put32(r + 1, 100 + i);
        put32(r + 5, 6);
        f[r + 15] = 1;
        put32(r + 29, 1000 * i + 1);
        put16(r + 33, 200 + i);
        put32(r + 70, 4096);
        for (unsigned k = 0; k < 12; ++k)
            f[r + 74 + k] = static_cast<uint8_t>(k + 1);
    }
    put16(1078, 10);
    for (unsigned k = 0; k < 10; ++k)
        std::memcpy(&f[1080 + 30 * k], "TIGHTCODE", 9);
    put16(1380, 512);
    put16(1380 + 18, 1);
    put16(1380 + 510, Crc16CCITTQzur::computeCRC(0, &f[1380], 510));
    BTFrameEnvelope::seal(f.data(), static_cast<unsigned>(f.size()));
    RhpBinary b;
    b.append(f.data(), static_cast<unsigned>(f.size()));
    return b;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Loggable::setLogLevel(0);
    // No dump reaches the system's folders.
    const char* tmp = std::getenv("TMPDIR");
    BTFrameResultFamily::setDumpDirectory(std::string(tmp ? tmp : "/tmp") + "/fuzz_result_curve_absent_" +
                                          std::to_string(getpid()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const auto resultFrames = results();
    static const auto curveFrames = curves();
    if (size < 1)
        return 0;
    const unsigned pick = data[0] & 0x7F;
    // A copy of exactly the frame's length, so that the sanitizer sees a read past it.
    std::vector<uint8_t> frame(data + 1, data + size);
    if ((data[0] & 0x80) && frame.size() >= 4 && frame.size() <= 0xFFFF)
        BTFrameEnvelope::seal(frame.data(), static_cast<unsigned>(frame.size()));
    RhpBinary buffer;
    if (!frame.empty())
        buffer.append(frame.data(), static_cast<unsigned>(frame.size()));
    const int envelope = BTFrameEnvelope::check(buffer);

    ToolParameters tool;
    makeTool(tool);

    const unsigned nResults = static_cast<unsigned>(resultFrames.size());
    const unsigned nCurves = static_cast<unsigned>(curveFrames.size());
    if (pick < nResults)
    {
        Result result;
        result.setUiIdRes(12);
        int corrupted = -1;
        const int code = resultFrames[pick]->extract(&result, buffer, &tool, 1, 1, &corrupted);
        if (envelope != 0 && (code != envelope || result.getUiIdRes() != 12 || result.getItsActionResult()))
            abort();
        if (corrupted != 0 && corrupted != 1)
            abort();
        if (result.getNbTightCode() > 10)
            abort();
        if (envelope == 0)
        {
            static const RhpBinary largest = largestV57();
            Result reused;
            ToolParameters reusedTool;
            makeTool(reusedTool);
            int before = -1;
            if (resultFrames.back()->extract(&reused, largest, &reusedTool, 1, 2, &before) != 0)
                abort();
            int again = -1;
            if (resultFrames[pick]->extract(&reused, buffer, &reusedTool, 1, 1, &again) != code ||
                again != corrupted || !(reused == result))
                abort();
        }
    }
    else if (pick < nResults + nCurves)
    {
        Curve curve;
        curve.setUiCurveNb(77);
        const int code = curveFrames[pick - nResults]->extract(&curve, buffer, &tool, 1, 2);
        const bool refused = envelope != 0 || BTFrameEnvelope::frameSize(buffer.getData()) > 48642;
        if (refused && (code == 0 || curve.getUiCurveNb() != 77))
            abort();
        if (code == 0 && curve.getUiCurveOffset() + curve.getUiCurvePointCount() > Curve::kRoom)
            abort();
        for (unsigned i = 0; i < curve.getUiCurvePointCount(); ++i)
            (void)curve.getTorqueAt(i);
    }
    else if (pick < nResults + nCurves + 3)
    {
        unsigned a = 0, b = 0, c = 0, d = 0;
        bool byType = false;
        BTFrameResultCountV32 v32;
        BTFrameResultCountV33 v33;
        BTFrameResultCountV46 v46;
        BTFrameResultCount* counts[] = {&v32, &v33, &v46};
        counts[pick - nResults - nCurves]->extract(a, b, c, byType, d, buffer);
    }
    else
    {
        Result result;
        BTFrameLiveResultV42().extract(&result, buffer, &tool, 1, 1);
    }
    return 0;
}
