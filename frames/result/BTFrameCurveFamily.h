#pragma once

#include "BTFrameCurve.h"
#include "BTFrameCurveLayout.h"
#include "BTPartialFrameDateTimeV32.h"
#include "BTPartialFrameGUIDV32.h"
#include "BTPartialFrameRemovableAcccessoryParamNumDataV32.h"
#include "Loggable.h"

#include <string>

// The curve frame of every tool API version, driven by the version's layout: the envelope, the header,
// the walk over the ring of points with its chained CRC, and the points, merged with the extra points
// where the version carries them. Reads only inside a zero-filled working copy of the declared frame.
// Holds nothing between calls.
class BTFrameCurveFamily : public BTFrameCurve,
                           public BTPartialFrameDateTimeV32,
                           public BTPartialFrameGUIDV32,
                           public BTPartialFrameRemovableAcccessoryParamNumDataV32,
                           public virtual Loggable
{
public:
    static constexpr unsigned int kLargestFrame = 48642;
    static constexpr unsigned int kRingStart = 512;
    static constexpr unsigned int kMaxPoints = 2000;

    explicit BTFrameCurveFamily(const BTFrameCurveLayout& layout) : itsLayout(layout) {}
    ~BTFrameCurveFamily() override = default;

    bool checkSize(unsigned int uiSize) override;
    // 0; 7 for a missing target or a ring that does not add up, 8 for a size error, 9 for a CRC error.
    // A frame declared longer than 48,642 bytes is refused with 8.
    int extract(Curve* pCurve, const RhpBinary& aBuffer, ToolParameters* pToolParameters, int iTuNumber,
                unsigned int uiIdentifier) override;

private:
    using Bytes = const unsigned char*;

    int extractCurveBTData(Curve& curve, unsigned int uiDataSize, Bytes w, ToolParameters* pTool,
                           int iTuNumber, unsigned int uiIdentifier);
    int convert(Curve& curve, ToolParameters* pTool, Bytes w, unsigned int uiDataSize, int iTuNumber);
    // Takes the BytesCount bytes that end at the record position into the area; 0, 7 or 9.
    int readRing(Bytes w, unsigned int uiRawSize, unsigned int uiBytes, unsigned char* pArea,
                 const std::string& sSource);
    void appendPoints(Curve& curve, ToolParameters& tool, double rTorqueCoeff, Bytes area,
                      unsigned int uiCount);
    void mergePoints(Curve& curve, ToolParameters& tool, double rTorqueCoeff, Bytes w, Bytes area,
                     unsigned int uiCount, unsigned int n);
    std::string source(int iTuNumber) const;

    const BTFrameCurveLayout& itsLayout;
};
