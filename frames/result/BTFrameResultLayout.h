#pragma once

// Where each version of the result frame keeps its fields: frame offsets (the size field at 0), -1 for
// a field the version does not carry. One row per version in BTFrameResultLayout.cpp.
struct BTFrameResultLayout
{
    // The fields of a summary section; the counted tight-code list of a batch section is `codes`.
    struct Summary
    {
        int apRes, pset, curve, codes, idAP, cycle, batchStatus, generalStatus, batchCount, batchNok,
            batchSize, led;
    };
    enum TightCodes
    {
        FixedFour, // four 30-byte fields inside the summaries
        Counted    // a counted list behind the last section
    };
    enum CustomBlock
    {
        NoBlock,
        InPlace,   // right behind the step records or the run-reverse section; a length above 512 is refused
        BehindList // behind the tight-code list; a length above 512 counts as no block
    };

    const char* name;
    unsigned int uiLargest;  // the largest frame checkSize accepts
    unsigned int uiWorkSize; // the zero-filled working copy
    bool bNamedCrcText;      // "Incorrect CRC, uiCRC=" rather than "Incorrect CRC="
    bool bNamedTypeText;     // "Incorrect result type, tResultType=" rather than "Incorrect result type: "
    bool bBatchStatus4;
    bool bNokCounterReset; // result type 8
    int idRes, additionalId;
    unsigned int uiType;
    Summary tight, loose, batch;
    unsigned int uiDetail; // tightening detail and run-reverse section
    bool bDivisor;
    bool bSpindlePulse;
    unsigned int uiFirstRecord, uiRecordSize; // from the detail
    bool bStepPulse, bGyro;
    unsigned int uiTrendStart, uiTrendCount;
    bool bUnsignedTorques; // torque, mean and min torque of a record always unsigned
    unsigned int uiRunReverseSize;
    bool bRunReversePulse;
    TightCodes tightCodes;
    CustomBlock customBlock;
    bool bNamedShortBlockText; // "Incorrect data size, uiDataSize=" rather than "(MIN)"
    const char* detailOperation;

    // The accessory block of a detail section, then the fields behind it.
    unsigned int accessory() const { return bDivisor ? 8 : 4; }

    static const BTFrameResultLayout V32, V33, V34, V41, V42, V43, V45, V47, V56, V57;
};
