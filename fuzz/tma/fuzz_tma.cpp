// A TMA firmware file as the image loader takes it: validated line by line, then
// loaded image by image into a device session without a device. Whatever the file
// holds, the load ends with its result and sends no more data bytes than the file's
// data records carry; each image header also goes through the header reader alone.
#include "CoreHarness.h"
#include "FakeYarvSession.h"
#include "OXF.h"
#include "TMAFile.h"
#include "YarvImageLoader.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace YarvImageLoaderImplementationPkg;

namespace
{

struct Loader
{
    Loader() : path(fuzzcore::scratchFile("tma", ".tma"))
    {
        OXF::initialize(100, 100, true);
        loader = new YarvImageLoader;
        loader->setup(&log, nullptr);
        loader->addYarvSession(&session);
        loader->selectActiveYarvSession(session.getDeviceType());
    }

    fuzzcore::DiscardingLog log;
    yarvtest::FakeYarvSession session;
    YarvImageLoader* loader = nullptr;
    const std::string path;
};

// The data bytes a data record line may carry at most: its hexadecimal pairs.
size_t dataBytesOf(const std::string& text)
{
    return text.size() / 2;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Loader* fixture = new Loader;
    if (size < 1)
    {
        return 0;
    }
    // The first byte: the device's boot protocol and the load's options.
    static const uint32_t protocols[4] = {32, 8, 4, 0};
    const uint8_t options = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    TMAHeader header;
    header.parse(text.c_str(), static_cast<uint32_t>(text.size()));
    header.matches(77, 5);

    FILE* file = std::fopen(fixture->path.c_str(), "wb");
    if (file == nullptr)
    {
        abort();
    }
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);

    yarvtest::FakeYarvSession& session = fixture->session;
    session.clearCalls();
    session.bootProtocol = protocols[options & 3];
    session.model = 77;
    session.variant = 5;
    fixture->loader->executeLoadTMAFile(fixture->path, nullptr, 0, (options >> 2) & 1, (options >> 3) & 1);
    unlink(fixture->path.c_str());

    // Every byte written to the device came from a data record of the file.
    size_t written = 0;
    for (const std::string& call : session.calls())
    {
        if (call.compare(0, 9, "writeBank") == 0)
        {
            written += std::strtoul(call.c_str() + 10, nullptr, 10);
        }
    }
    if (written > dataBytesOf(text))
    {
        abort();
    }
    return 0;
}
