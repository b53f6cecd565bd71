#pragma once

#include "MarkUpPSBuffer.h"
#include "ObjectTreeRecording.h"
#include "SocketsByAddr.h"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace sockettest
{
// A mark-up support whose begin and end of a store, and whose entering of an
// object's block, answer a chosen code instead (0 works normally).
class FailingSupport : public MarkUpPSBuffer
{
public:
    int beginCode = 0;
    int endCode = 0;
    int loadCode = 0;

    int beginStore(PersistentItem* object) override
    {
        return beginCode ? beginCode : MarkUpPSBuffer::beginStore(object);
    }
    int endStore(PersistentItem* object) override
    {
        const int rc = MarkUpPSBuffer::endStore(object);
        return endCode ? endCode : rc;
    }
    int loadRootObject(PersistentItem* object, int pass) override
    {
        return loadCode ? loadCode : MarkUpPSBuffer::loadRootObject(object, pass);
    }
};

// A support code, what Store (load 0) or Load answers, and the line logged ("" for none).
struct FailureCase
{
    int begin, end, load;
    int result;
    const char* logged;
};
inline const FailureCase kFailureCases[] = {
    {-1, 0, 0, -1, " Cannot open the file"},
    {-2, 0, 0, -2, ""},
    {0, -4, 0, -4, " Error during write action"},
    {0, -3, 0, -3, " Error during store action"},
    {0, 0, -1, -1, " Cannot open the file"},
    {0, 0, -2, -2, " Parse Error"},
    {0, 0, -5, -5, " Reading Error"},
};

// Stores or loads the object on a support that fails as the case says; what it logged.
inline std::string runFailing(PersistentItem& object, const FailureCase& c, int& rc)
{
    FailingSupport support;
    support.beginCode = c.begin;
    support.endCode = c.end;
    support.loadCode = c.load;
    return loggedBy([&] { rc = c.load ? object.Load(support, 0) : object.Store(support); });
}

inline SocketsByAddr tray(std::uint8_t addr, std::initializer_list<std::uint8_t> sockets)
{
    SocketsByAddr t(addr);
    t.setSocketsList(sockets);
    return t;
}

} // namespace sockettest
