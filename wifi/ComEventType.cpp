/*
 * Takes the type from Qt once, in a thread-safe static initialisation.
 */
#include "ComEventType.h"

#include <QEvent>

int ComEventType::registerType()
{
    static const int s_iType = QEvent::registerEventType();
    return s_iType;
}
