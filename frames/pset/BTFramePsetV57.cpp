/*
 * Supplies the V57 layout; the frame section itself is instantiated with V56.
 */
#include "BTFramePsetV57.h"

const PSetFrameLayout& BTFramePsetV57::frameLayout() const
{
    return psetFrameLayoutV57();
}
