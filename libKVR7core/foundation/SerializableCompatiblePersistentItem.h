#pragma once

#include "Serializable.h"

class PersistenceSupport;

// Base of nearly all model classes: a Serializable that can also be loaded from
// and stored into the text of a mark-up or XML support, through the
// SerializerFactory.
class SerializableCompatiblePersistentItem : public Serializable
{
public:
    // The text kinds a factory converts to and from.
    enum SupportKind
    {
        MARKUP_SUPPORT = 4,
        XML_SUPPORT = 5
    };

    // 0 on success, else -2. The mode is not used.
    int Load(PersistenceSupport& support, int mode);
    // 0 on success, else -3.
    int Store(PersistenceSupport& support);
};
