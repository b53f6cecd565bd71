#pragma once

#include "FrameCodec.h"

// What the tool does about one request: the packets it answers with, and
// whether it restarts into its boot loader or its application afterwards.
struct Reply
{
    enum class Restart
    {
        None,
        ToBootLoader,
        ToApplication,
    };

    std::vector<Bytes> packets;
    Restart restart = Restart::None;
    bool memoryChanged = false;
};
