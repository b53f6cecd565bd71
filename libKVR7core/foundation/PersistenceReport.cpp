#include "PersistenceReport.h"

#include "Loggable.h"

bool reportLoadFailure(const Loggable& owner, int rc, const char* file, const char* function)
{
    const char* message = nullptr;
    switch (rc)
    {
    case -1:
        message = " Cannot open the file";
        break;
    case -2:
        message = " Parse Error";
        break;
    case -5:
        message = " Reading Error";
        break;
    default:
        return false;
    }
    KVR7_LOG_AT(owner, Loggable::ERROR, file, function, message);
    return true;
}

int reportStoreEnd(const Loggable& owner, int rc, const char* file, const char* function)
{
    if (rc == -4)
        KVR7_LOG_AT(owner, Loggable::ERROR, file, function, " Error during write action");
    else if (rc == -3)
        KVR7_LOG_AT(owner, Loggable::ERROR, file, function, " Error during store action");
    return rc;
}
