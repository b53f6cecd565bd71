/*
 * Instantiates the V40 frame section and gives it the V40 layout.
 */
#include "BTFramePSetV40.h"

#include "PSetFrameSectionImpl.h"

template class PSetFrameSection<BTFramePSetStepV40>;

const PSetFrameLayout& BTFramePSetV40::frameLayout() const
{
    return psetFrameLayoutV40();
}
