/*
 * Instantiates the V42 frame section and gives it the V42 layout.
 */
#include "BTFramePSetV42.h"

#include "PSetFrameSectionImpl.h"

template class PSetFrameSection<BTFramePSetStepV42>;

const PSetFrameLayout& BTFramePSetV42::frameLayout() const
{
    return psetFrameLayoutV42();
}
