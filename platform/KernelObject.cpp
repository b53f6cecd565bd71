#include "KernelObject.h"

#include "KernelThread.h"

#include <unordered_map>

namespace oskernel
{

namespace
{

// Never destroyed: threads may still use handles while statics are torn down.
struct HandleTable
{
    std::mutex mutex;
    std::unordered_map<uintptr_t, std::shared_ptr<KernelObject>> objects;
    uintptr_t next = 4;
};

HandleTable& table()
{
    static HandleTable* instance = new HandleTable;
    return *instance;
}

const Handle kCurrentProcess = reinterpret_cast<Handle>(static_cast<intptr_t>(-1));
const Handle kCurrentThread = reinterpret_cast<Handle>(static_cast<intptr_t>(-2));

} // namespace

Handle currentProcessPseudoHandle()
{
    return kCurrentProcess;
}

Handle currentThreadPseudoHandle()
{
    return kCurrentThread;
}

void KernelObject::wakeAll()
{
    std::lock_guard<std::mutex> guard(mMutex);
    mChanged.notify_all();
}

Handle registerObject(std::shared_ptr<KernelObject> object)
{
    if (!object)
    {
        return nullptr;
    }
    HandleTable& t = table();
    std::lock_guard<std::mutex> guard(t.mutex);
    const uintptr_t key = t.next;
    t.next += 4;
    t.objects.emplace(key, std::move(object));
    return reinterpret_cast<Handle>(key);
}

std::shared_ptr<KernelObject> lookupObject(Handle handle)
{
    if (handle == kCurrentThread)
    {
        KernelThread& self = KernelThread::current();
        // The calling thread's object is alive while it runs; share it without a new owner.
        return std::shared_ptr<KernelObject>(std::shared_ptr<KernelObject>(), &self);
    }
    HandleTable& t = table();
    std::lock_guard<std::mutex> guard(t.mutex);
    auto found = t.objects.find(reinterpret_cast<uintptr_t>(handle));
    return found == t.objects.end() ? nullptr : found->second;
}

bool closeHandle(Handle handle)
{
    std::shared_ptr<KernelObject> released;
    {
        HandleTable& t = table();
        std::lock_guard<std::mutex> guard(t.mutex);
        auto found = t.objects.find(reinterpret_cast<uintptr_t>(handle));
        if (found == t.objects.end())
        {
            return false;
        }
        released = std::move(found->second);
        t.objects.erase(found);
    }
    // The object may end here, outside the table's lock.
    released.reset();
    return true;
}

} // namespace oskernel
