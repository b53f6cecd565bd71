#include "BTFrameCommModuleV32.h"

#include "BTFrameFields.h"
#include "CommModuleInfo.h"

namespace
{
const char* const kSource = "BTFrameCommModuleV32";

// One field of a word: its value, its lowest bit and its width.
struct Packed
{
    std::int64_t value;
    int shift;
    int width;
};

// False when a field is negative or wider than its range, which would spill into its neighbour.
bool pack(const Packed* fields, int count, std::uint32_t& word)
{
    word = 0;
    for (int i = 0; i < count; ++i)
    {
        const Packed& f = fields[i];
        if (f.value < 0 || f.value >= (std::int64_t(1) << f.width))
            return false;
        word |= static_cast<std::uint32_t>(f.value) << f.shift;
    }
    return true;
}
} // namespace

bool BTFrameCommModuleV32::build(RhpBinary& aBuffer, const CommModuleInfo& info)
{
    aBuffer.clear();
    const Packed first[] = {{info.moduleType, 28, 4}, {info.ucField2, 22, 6}, {info.uiField3, 0, 22}};
    const Packed second[] = {{info.ucField4, 27, 5}, {info.ucField5, 23, 4},        {info.ucField6, 19, 4},
                             {info.ucField7, 14, 5}, {info.bField8 ? 1 : 0, 13, 1}, {info.ucField9, 5, 8},
                             {info.ucField10, 0, 5}};
    std::uint32_t word0 = 0;
    std::uint32_t word1 = 0;
    if (!pack(first, 3, word0) || !pack(second, 7, word1))
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "build", "Parameters values are not correct");
        return false;
    }
    unsigned char block[8];
    BTFrameFields::putU32(block, word0);
    BTFrameFields::putU32(block + 4, word1);
    aBuffer.append(block, sizeof block);
    return true;
}

int BTFrameCommModuleV32::extract(const RhpBinary& aBuffer, CommModuleInfo& info)
{
    if (aBuffer.getSize() != 8)
    {
        info = CommModuleInfo();
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "extract",
                    "Data size is not the expected one, aBuffer.getSize()=" << aBuffer.getSize());
        return 8;
    }
    const std::uint32_t w0 = BTFrameFields::getU32(aBuffer.getData());
    const std::uint32_t w1 = BTFrameFields::getU32(aBuffer.getData() + 4);
    info.moduleType = static_cast<std::int32_t>(getBitField(&w0, 28, 31));
    info.ucField2 = static_cast<std::uint8_t>(getBitField(&w0, 22, 27));
    info.uiField3 = getBitField(&w0, 0, 21);
    info.ucField4 = static_cast<std::uint8_t>(getBitField(&w1, 27, 31));
    info.ucField5 = static_cast<std::uint8_t>(getBitField(&w1, 23, 26));
    info.ucField6 = static_cast<std::uint8_t>(getBitField(&w1, 19, 22));
    info.ucField7 = static_cast<std::uint8_t>(getBitField(&w1, 14, 18));
    info.bField8 = getBitField(&w1, 13, 13) != 0;
    info.ucField9 = static_cast<std::uint8_t>(getBitField(&w1, 5, 12));
    info.ucField10 = static_cast<std::uint8_t>(getBitField(&w1, 0, 4));
    return 0;
}
