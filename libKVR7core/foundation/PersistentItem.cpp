#include "PersistentItem.h"

int PersistentItem::Load(PersistenceSupport&, int)
{
    return 0;
}

int PersistentItem::Store(PersistenceSupport&)
{
    return 0;
}
