#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The references this tool holds under their names, as its sample reference table
// gives them: number, size in words and checksum group (0 for none).
struct NamedReference
{
    uint8_t number;
    const char* name;
    uint16_t words;
    uint8_t group;
};

const std::vector<NamedReference>& namedReferences();
// The size in words of the reference on a tool of that API version (decimal, 32 to 59),
// for the references whose block is longer or shorter in other versions; 0 for the others.
uint16_t wordsAtApi(const NamedReference& reference, unsigned api);
// The entry of the name, or null.
const NamedReference* findNamedReference(const std::string& name);
// The number of a reference this table names; aborts on a name it lacks (a fault of the simulator).
uint8_t referenceNumber(const char* name);
