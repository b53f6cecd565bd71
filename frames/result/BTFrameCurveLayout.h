#pragma once

// Where each version of the curve frame keeps its fields: frame offsets, -1 for a field the version does
// not carry. One row per version in BTFrameCurveLayout.cpp.
struct BTFrameCurveLayout
{
    const char* name;
    int resultType;
    unsigned int uiPsetGuid, uiResultGuid, uiApId, uiPsetId, uiGlobalReport;
    unsigned int uiFactor;
    int divisor;
    unsigned int uiAccessory;
    int recordedCount;
    unsigned int uiRecordPos, uiCrcInit, uiFinalCrc;
    int extra0, extra1; // extra-point records: a point, its u16 sample number, its insert kind
    unsigned int uiMeasNb;
    int lastSample;
    unsigned int uiStartStep, uiStartTorque, uiRecordTime, uiPointDuration, uiCurveNb;
    bool bCurveNb32;
    int timeElapsed;
    unsigned int uiPointSize;   // 16 or 24
    unsigned int uiLargestRing; // the largest RawCurveSize
    unsigned int uiArea;        // bytes of points the conversion takes at most
    bool bBytesByRecorded;      // BytesCount bounded by the recorded count, else by the area
    bool bClampTo2000;          // more than 2000 points delivered: clamped, else only logged
    bool bNumberedLimitText;    // the 2000-point message with the count received
    int iStartTorqueDecimals;
    bool bRoundPoints;
    bool bNegateAngle;           // the angle factor follows the motor direction
    bool bTuFromTuNumber;        // uiTUId from the unit number, else from the identifier
    const char* pointStructText; // the point record's name in the multiple-of message

    static const BTFrameCurveLayout V32, V33, V36, V42, V47, V50, V56;
};
