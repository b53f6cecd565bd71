/*
 * Instantiates the V56 frame section, which V57 shares, and returns its layout.
 */
#include "BTFramePSetV56.h"

#include "PSetFrameSectionImpl.h"

template class PSetFrameSection<BTFramePSetStepV56>;

const PSetFrameLayout& BTFramePSetV56::frameLayout() const
{
    return psetFrameLayoutV56();
}
