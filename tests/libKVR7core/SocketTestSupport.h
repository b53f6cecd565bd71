#pragma once

#include "MarkUpPSBuffer.h"
#include "SocketsByAddr.h"

#include <cstdint>
#include <initializer_list>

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

inline SocketsByAddr tray(std::uint8_t addr, std::initializer_list<std::uint8_t> sockets)
{
    SocketsByAddr t(addr);
    t.setSocketsList(sockets);
    return t;
}

} // namespace sockettest
