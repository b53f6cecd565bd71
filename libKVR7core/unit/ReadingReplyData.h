#pragma once

#include "KVR7FrameData.h"

// Marks the frame-data records that are the reply of a read.
class ReadingReplyData : public KVR7FrameData
{
public:
    ReadingReplyData() = default;
    virtual ~ReadingReplyData() = default;

    virtual bool isReadingReply() const { return true; }
};
