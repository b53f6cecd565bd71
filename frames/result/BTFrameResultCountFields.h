#pragma once

// The result-count blocks are little-endian, unlike the other frames.
namespace BTFrameResultCountFields
{
inline unsigned int le16(const unsigned char* p)
{
    return static_cast<unsigned int>(p[0] | (p[1] << 8));
}
// Two little-endian words, the first the more significant.
inline unsigned int le16Pair(const unsigned char* p)
{
    return (le16(p) << 16) | le16(p + 2);
}
} // namespace BTFrameResultCountFields
