#include "PsetListFile.h"

#include "MarkUpPSBuffer.h"
#include "PsetList.h"

#include <fstream>
#include <sstream>

namespace
{
const char kFile[] = "PsetListFile";

// The first block under the document's root is the list's own: a document
// of another class is not taken for a PSet list.
bool holdsAPsetList(const std::string& text)
{
    std::size_t begin = 0;
    bool root = true;
    while (begin < text.size())
    {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(begin, end - begin);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        begin = end + 1;
        if (line.empty() || line.front() != '<')
            continue;
        if (root)
        {
            root = false;
            continue;
        }
        return line == "<PsetList>";
    }
    return false;
}
} // namespace

int PsetListFile::loadText(const std::string& text, PsetList& list)
{
    MarkUpPSBuffer support;
    support.setBuffer(text);
    PsetList loaded;
    if (!holdsAPsetList(text))
    {
        KVR7_LOG_AT(list, Loggable::ERROR, kFile, "loadText", " Parse Error");
        return -2;
    }
    const int rc = loaded.Load(support, 0);
    if (rc != 0)
        return rc;
    if (!loaded.wasLastLoadComplete())
    {
        KVR7_LOG_AT(list, Loggable::ERROR, kFile, "loadText", " Reading Error");
        return -5;
    }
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

int PsetListFile::storeText(PsetList& list, std::string& text)
{
    MarkUpPSBuffer support;
    const int rc = list.Store(support);
    if (rc == 0)
        text = support.getBuffer();
    return rc;
}

int PsetListFile::store(const std::string& path, PsetList& list)
{
    std::string text;
    const int rc = storeText(list, text);
    if (rc != 0)
        return rc;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out.is_open())
    {
        KVR7_LOG_AT(list, Loggable::ERROR, kFile, "store", " Cannot open the file");
        return -1;
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out)
    {
        KVR7_LOG_AT(list, Loggable::ERROR, kFile, "store", " Error during write action");
        return -4;
    }
    return 0;
}
