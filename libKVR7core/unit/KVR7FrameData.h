#pragma once

#include "Loggable.h"
#include "RhpBinary.h"

#include <string>

// Base of the frame-data records: an identifier, a form version and a text
// payload. The base parses nothing and has no text of its own.
class KVR7FrameData : public virtual Loggable
{
public:
    KVR7FrameData();
    KVR7FrameData(const KVR7FrameData& other) = default;
    KVR7FrameData& operator=(const KVR7FrameData& other) = default;
    virtual ~KVR7FrameData() = default;

    // Parses a received zero-terminated buffer, which stays unchanged: 0 on
    // success; the base answers -1 (nothing to parse into).
    virtual int extract(const char* buffer, int length);
    // The record's text form; empty for the base.
    virtual std::string toString() const;
    // The bytes of the text form, without a terminating zero.
    virtual RhpBinary toBinary() const;

    int getIId() const { return iId; }
    void setIId(int id) { iId = id; }
    int getIVersion() const { return iVersion; }
    void setIVersion(int version) { iVersion = version; }
    std::string getSData() const { return sData; }
    void setSData(const std::string& data) { sData = data; }

protected:
    int iId;
    int iVersion;
    std::string sData;
};
