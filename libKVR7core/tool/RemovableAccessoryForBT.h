#pragma once

#include "RemovableAccessory.h"
#include "UniqueIdentifier.h"

class ToolParameters;

// The battery-tool form of a removable accessory: the accessory as a tool
// reports it, with a GUID that depends on the tool.
class RemovableAccessoryForBT : public RemovableAccessory
{
public:
    // The defaults with both GUIDs cleared.
    RemovableAccessoryForBT();
    // Filled from the tool's removable accessory, accessory configuration and
    // rotation direction.
    explicit RemovableAccessoryForBT(const ToolParameters& tool);

    // This GUID with its last 32 bits increased by the CRC-32 of the
    // serialized accessory; stays cleared (logged) when serializing fails.
    void generateUniqueIdentifierDependingTool();
    UniqueIdentifier& getUniqueIdentifierDependingTool() { return sGUIDDependingTool; }
    const UniqueIdentifier& getUniqueIdentifierDependingTool() const { return sGUIDDependingTool; }

private:
    UniqueIdentifier sGUIDDependingTool;
};
