#pragma once

#include "Loggable.h"

#include <mutex>

// Process-wide registration of the one instance of the interface T: the first
// object constructed wins until it is destroyed; a second one is logged and
// stays an ordinary object. T is GenericSingleton<T>'s derived class or
// derives from it. Registration, lookup and deregistration are serialised, so
// two objects constructed on two threads at once never both register.
template <class T> class GenericSingleton : public virtual Loggable
{
public:
    static T* GetInstance()
    {
        std::lock_guard<std::mutex> guard(registryMutex());
        return itsInstance ? static_cast<T*>(itsInstance) : nullptr;
    }

protected:
    GenericSingleton()
    {
        bool registered = false;
        {
            std::lock_guard<std::mutex> guard(registryMutex());
            if (!itsInstance)
            {
                itsInstance = this;
                registered = true;
            }
        }
        if (!registered && Loggable::getLogLevel() > 1)
            log(Loggable::ERROR, "GenericSingleton", 45, true, "GenericSingleton",
                "Singleton is instantiated more than once, GetInstance() will return first instance");
    }

    ~GenericSingleton() override
    {
        bool wasRegistered = false;
        {
            std::lock_guard<std::mutex> guard(registryMutex());
            if (itsInstance == this)
            {
                itsInstance = nullptr;
                wasRegistered = true;
            }
        }
        if (Loggable::getLogLevel() > 1)
            log(Loggable::ERROR, "GenericSingleton", wasRegistered ? 61 : 65, true, "~GenericSingleton",
                wasRegistered ? "destructor set itsInstance to NULL"
                              : "destructor does NOT set itsInstance to NULL");
    }

    GenericSingleton(const GenericSingleton&) = delete;
    GenericSingleton& operator=(const GenericSingleton&) = delete;

private:
    // Built on first use, so registrations made during static initialisation work.
    static std::mutex& registryMutex()
    {
        static std::mutex m;
        return m;
    }

    static inline GenericSingleton* itsInstance = nullptr;
};
