/*
 * Instantiates the V47 frame section and gives it the V47 layout.
 */
#include "BTFramePSetV47.h"

#include "PSetFrameSectionImpl.h"

template class PSetFrameSection<BTFramePSetStepV47>;

const PSetFrameLayout& BTFramePSetV47::frameLayout() const
{
    return psetFrameLayoutV47();
}
