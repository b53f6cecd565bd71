#pragma once

#include <cstdint>
#include <string>

class TUConfig;

// The tightening-unit configuration blocks of API 48 and later are one record
// whose fields move by version: where the optional fields sit, and how long it is.
struct TUConfigLayout
{
    const char* source;        // the frame class the log lines name
    unsigned int size;         // block length
    int displayModuleOffset;   // bDisplayModuleEnable, or -1
    int pulsePrevailingOffset; // bPulsePrevailingControlModeAllowed, or -1
    int waitAckOffset;         // bWaitAckResult, or -1
};

// Offsets 0 to 43 at most of the block, whatever the version: the one body of
// every build and extract. fill zeroes the block first; false (with the error
// text, nothing filled but the zeros) when the unit is not a battery unit or has
// no tool configuration of its own id; it may attach a default scanner
// configuration. apply writes every field it reads into the unit, making the
// battery part and the tool configuration when they are missing.
bool fillTUConfigBlock(const TUConfigLayout& layout, unsigned char* block, TUConfig* pTUConfig,
                       std::string& error);
void applyTUConfigBlock(const TUConfigLayout& layout, const unsigned char* block, TUConfig* pTUConfig);

extern const TUConfigLayout g_tuConfigLayoutV58;

// The V58 and V59 blocks as packed records.
struct TUConfigRecordV58
{
    unsigned char bytes[44];
};
struct TUConfigRecordV59
{
    unsigned char bytes[46];
};

// Offsets 0 to 43 of either record, the whole record zeroed first.
template <class Record> bool fillTUConfigRecord(Record& record, TUConfig* pTUConfig, std::string& error)
{
    for (unsigned char& b : record.bytes)
        b = 0;
    return fillTUConfigBlock(g_tuConfigLayoutV58, record.bytes, pTUConfig, error);
}

// Offsets 0 to 42 of either record into the unit.
template <class Record> void applyTUConfigRecord(const Record& record, TUConfig* pTUConfig)
{
    applyTUConfigBlock(g_tuConfigLayoutV58, record.bytes, pTUConfig);
}
