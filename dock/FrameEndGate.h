#pragma once

#include <cstddef>

// Decides, on the serial port's thread, when the bytes read so far go to the frame
// cutting: a frame under way is handed over once its trailer (FF FF FF) is in, so that
// a frame read a few bytes at a time reaches the connection thread in one piece. Bytes
// that are not a frame's (a start line, stray bytes) are handed over as they are read,
// and so is a run that has grown to `limit` bytes without a trailer.
class FrameEndGate
{
public:
    explicit FrameEndGate(size_t limit) : m_limit(limit) {}

    // Takes the bytes of one read, in the order they came; true when what was taken
    // since the last hand-over is to be handed over now.
    bool take(const char* bytes, size_t size);
    // What was taken has been handed over.
    void handedOver();
    // The bytes taken were dropped: the line starts again between frames.
    void reset();

private:
    size_t m_limit;
    size_t m_held = 0;
    // Marker bytes (FF) at the end of what was taken.
    int m_markers = 0;
    // A header and a byte of its frame came, and no trailer since.
    bool m_bInFrame = false;
    bool m_bDue = false;
};
