#pragma once

#include "KernelEvent.h"
#include "OMOSEventFlag.h"

#include <memory>

class NTOSEventFlag : public OMOSEventFlag
{
public:
    NTOSEventFlag();
    ~NTOSEventFlag() override;
    NTOSEventFlag(const NTOSEventFlag&) = delete;
    NTOSEventFlag& operator=(const NTOSEventFlag&) = delete;

    void* getHandle() override { return mHandle; }
    void reset() override;
    void signal() override;
    bool wait(int milliseconds = -1) override;

    // The event behind the handle: whoever holds it may still set it after this flag is gone.
    const std::shared_ptr<oskernel::KernelEvent>& event() const { return mEvent; }

private:
    void* mHandle;
    // Looked up once: the flag owns its handle until it is destroyed.
    std::shared_ptr<oskernel::KernelEvent> mEvent;
};
