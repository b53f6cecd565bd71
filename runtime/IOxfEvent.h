#pragma once

class IOxfReactive;

// An event as its queue, its thread and its receiver see it.
class IOxfEvent
{
public:
    virtual ~IOxfEvent() = default;
    virtual void destroy() = 0;
    virtual bool isRuntimeEvent() const = 0;
    virtual bool hasId(short id) const = 0;
    virtual short getId() const = 0;
    virtual void setId(short id) = 0;
    virtual void* getAuxPointer() const = 0;
    virtual void setAuxPointer(void* pointer) = 0;
    virtual bool getAuxFlag() const = 0;
    virtual void setAuxFlag(bool flag) = 0;
    virtual IOxfReactive* getDestination() const = 0;
    virtual void setDestination(IOxfReactive* destination) = 0;
};
