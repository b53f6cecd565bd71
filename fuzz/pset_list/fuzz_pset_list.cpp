// A PSet list file as the loader reads it: any bytes end with the list or a failure that
// leaves the caller's list as it was. A list that loads stores to a text that loads back
// into an equal list of the same length, and that text stores again to the same bytes.
// The medium drops a carriage return before a line feed when it reads and writes a
// description's own last one as it is: a description ending with carriage returns comes
// back without them (stored files rely on both), so they are taken off the loaded list.
#include "PsetList.h"
#include "PsetListFile.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
// The text that PsetListFile::store writes into the file.
std::string storeText(PsetList& list)
{
    std::string text;
    if (PsetListFile::storeText(list, text) != 0)
        abort();
    return text;
}

void forgetTrailingCarriageReturns(PsetList& list)
{
    for (const auto& info : list.getItsPsetInfo())
    {
        std::string description = info->getSDescription();
        while (!description.empty() && description.back() == '\r')
            description.pop_back();
        info->setSDescription(description);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    PsetList before;
    PsetInfo* kept = before.newItsPsetInfo();
    kept->setIId(12);
    kept->setSDescription("kept");
    PsetList list(before);
    if (!PsetListFile::loadBytes(data, size, list))
    {
        if (list != before || list.getItsPsetInfo().size() != 1)
            abort();
        return 0;
    }

    forgetTrailingCarriageReturns(list);
    const std::string text = storeText(list);
    PsetList back;
    if (PsetListFile::loadText(text, back) != 0 || back != list ||
        back.getItsPsetInfo().size() != list.getItsPsetInfo().size())
        abort();
    if (storeText(back) != text)
        abort();
    return 0;
}
