#pragma once

#include "SerializableCompatiblePersistentItem.h"

// Base of the action result a Result holds: each kind answers its code
// (1 tightening, 2 loosening, 3 to 6 and 8 the batch kinds).
class ActionResult : public SerializableCompatiblePersistentItem
{
public:
    ~ActionResult() override = default;

    void resetAttributes() override { reset(); }
    virtual void reset() = 0;
    virtual int getTypeResult() const = 0;

protected:
    ActionResult() = default;
    ActionResult(const ActionResult&) = default;
    ActionResult& operator=(const ActionResult&) = default;
};
