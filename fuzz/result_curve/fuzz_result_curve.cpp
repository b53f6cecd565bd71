// The result and curve frames as a tool sends them: the first byte picks the frame (and, with its high bit
// set, has the harness write the size field and the CRC so the decoding behind the envelope is reached),
// the rest is the frame. No input reads past the frame or the working copy, an envelope refusal leaves
// the target as it was, and a curve always keeps its points inside its 2,004 places.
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
    tool.getItsToolCharacteristics()->setTToolFamily(4);
    tool.getItsToolCharacteristics()->setRGearRatio(10);
    tool.getItsToolCharacteristics()->setRToolMaximumTorque(50);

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
