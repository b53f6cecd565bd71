#pragma once

#include "IOTextSerializerFactory.h"

#include <string>

// The text form of the serializer stand-in, written and read straight through
// an object's own serialization operations.
namespace identifiertext
{
inline std::string written(Serializable& object)
{
    std::string text;
    IOTextSerialization::Writer(text).object(object);
    return text;
}

inline bool readInto(Serializable& object, const std::string& text)
{
    IOTextSerialization::Node root;
    return IOTextSerialization::parse(text, root) && IOTextSerialization::fill(object, root);
}
} // namespace identifiertext
