#include "PsetListFile.h"

#include "MarkUpPSBuffer.h"
#include "PsetList.h"

#include <fstream>
#include <sstream>

namespace
{
const char kFile[] = "PsetListFile";
} // namespace

int PsetListFile::loadText(const std::string& text, PsetList& list)
{
    MarkUpPSBuffer support;
    support.setBuffer(text);
    PsetList loaded;
    const int rc = loaded.Load(support, 0);
    if (rc != 0)
        return rc;
    // The support is dropped with its link table: nothing of this load stays behind.
    list = loaded;
    return 0;
}

bool PsetListFile::loadBytes(const std::uint8_t* data, std::size_t size, PsetList& list)
{
    if (!data && size != 0)
        return false;
    const std::string text =
        size == 0 ? std::string() : std::string(reinterpret_cast<const char*>(data), size);
    return loadText(text, list) == 0;
}

int PsetListFile::load(const std::string& path, PsetList& list)
{
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
    {
        KVR7_LOG_AT(list, Loggable::ERROR, kFile, "load", " Cannot open the file");
        return -1;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad())
    {
        KVR7_LOG_AT(list, Loggable::ERROR, kFile, "load", " Reading Error");
        return -5;
    }
    return loadText(content.str(), list);
}

int PsetListFile::store(const std::string& path, PsetList& list)
{
    MarkUpPSBuffer support;
    const int rc = list.Store(support);
    if (rc != 0)
        return rc;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out.is_open())
    {
        KVR7_LOG_AT(list, Loggable::ERROR, kFile, "store", " Cannot open the file");
        return -1;
    }
    const std::string text = support.getBuffer();
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out)
    {
        KVR7_LOG_AT(list, Loggable::ERROR, kFile, "store", " Error during write action");
        return -4;
    }
    return 0;
}
