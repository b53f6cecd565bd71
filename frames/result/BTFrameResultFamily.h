#pragma once

#include "BTFrameResult.h"
#include "BTFrameResultLayout.h"
#include "BTPartialFrameDateTimeV32.h"
#include "BTPartialFrameGUIDV32.h"
#include "BTPartialFrameRemovableAcccessoryParamNumDataV32.h"
#include "Loggable.h"

#include <cstdint>
#include <string>
#include <vector>

class SpindleActionResult;
class SpindleActionTrend;

// The result frame of every tool API version, driven by the version's layout: the envelope, the header,
// the dispatch on the result type and the sections behind it. No read passes the layout's working size:
// a frame shorter than that is read from a zero-filled working copy, a longer one where it is. The
// object keeps that working copy's storage from one call to the next (its bytes are rewritten by
// each call), so one object serves one operation at a time.
class BTFrameResultFamily : public BTFrameResult,
                            public BTPartialFrameRemovableAcccessoryParamNumDataV32,
                            public BTPartialFrameDateTimeV32,
                            public virtual Loggable,
                            public BTPartialFrameGUIDV32
{
public:
    explicit BTFrameResultFamily(const BTFrameResultLayout& layout) : itsLayout(layout) {}
    ~BTFrameResultFamily() override = default;

    bool checkSize(unsigned int uiSize) override;
    // 0; 7 for a missing target or an unknown result type, 8 for a size error, 9 for a CRC error, or the
    // code of the section that failed. The result is reset only once the envelope is accepted.
    int extract(Result* pResult, const RhpBinary& aBuffer, ToolParameters* pToolParameters,
                unsigned int uiTuNumber, unsigned int uiSpindle, int* pbCorruptedResult) override;

    // Where the dumps of results without step records go ("/var/logs" unless changed).
    static void setDumpDirectory(const std::string& sDirectory);
    static std::string getDumpDirectory();

    static int extractBatchStatus(Loggable& logger, const char* pSource, bool bStatus4, std::int8_t value);
    static int extractGeneralStatus(Loggable& logger, const char* pSource, std::int8_t value);

private:
    using Bytes = const unsigned char*;

    int extractResultBTData(Result& result, Bytes w, ToolParameters& tool, unsigned int uiTuNumber,
                            unsigned int uiSpindle, int& bCorruptedResult);
    int extractResultBTMngrTightening(Result& result, Bytes w, unsigned int uiSpindle);
    int extractResultBTMngrLoosening(Result& result, Bytes w, unsigned int uiSpindle);
    int extractResultBTMngrBatch(Result& result, Bytes w);
    int extractResultTightLibTighteningResult(Result& result, Bytes w, ToolParameters& tool,
                                              unsigned int uiSpindle, int& bCorruptedResult);
    int extractResultTightLibRunReverse(Result& result, Bytes w, ToolParameters& tool,
                                        unsigned int uiSpindle);
    int extractTighteningBTStepResult(SpindleActionResult& action, Bytes record, ToolParameters& tool,
                                      double rCalibration);
    void extractTighteningBTStepTrend(SpindleActionTrend& trend, Bytes trendBytes);
    // The four fixed fields of the older summaries.
    void extractResultTightCodes(Result& result, Bytes fields);
    // A counted list of at most ten entries.
    void extractResultCountedTightCodes(Result& result, Bytes list);
    // The frame offset of the tightening's tight-code list (or of its custom block when there is no list).
    unsigned int tighteningListOffset(Bytes w) const;
    int extractResultTighteningCustomProtocol(Result& result, Bytes w);
    int extractResultLooseningCustomProtocol(Result& result, Bytes w);
    // Copies the block at the offset into a zero-filled 512-byte area, then reads it.
    int extractBlockAt(Result& result, Bytes w, unsigned int uiOffset);
    int extractResultCustomProtocol(Result& result, Bytes block);

    // The summary fields after the identifiers: AP id, cycle id, statuses and batch counters.
    template <class Kind>
    void extractSummaryCounters(Result& result, Kind* pKind, Bytes w, const BTFrameResultLayout::Summary& s);
    int extractCurveIdentifier(Result& result, Bytes at, unsigned int uiSpindle);
    // Decodes the accessory of a detail section into the tool and returns the section's calibration value.
    double extractCalibration(Bytes detail, ToolParameters& tool, int& iCode);
    double toolMaximumTorque(ToolParameters& tool, const std::string& sSource, const char* pOperation);
    std::string spindleSource(unsigned int uiSpindle) const;
    void dumpCorruptedResult(const RhpBinary& aBuffer, unsigned int uiTuNumber);

    const BTFrameResultLayout& itsLayout;
    // The zero-filled working copy of a short frame, kept from call to call:
    // a frame object serves one operation at a time.
    std::vector<unsigned char> itsWork;
};
