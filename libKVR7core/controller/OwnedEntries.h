#pragma once

#include "Serializable.h"

#include <memory>

// Operations on a map whose entries own their object through a unique_ptr.

// Removes the entry that holds that very object; the object is destroyed, or released
// to the caller with `destroy` false. False when no entry holds it (or it is null).
template <class Map, class T> bool removeEntryHolding(Map& map, const T* object, bool destroy)
{
    if (object == nullptr)
        return false;
    for (auto it = map.begin(); it != map.end(); ++it)
    {
        if (it->second.get() == object)
        {
            if (!destroy)
                (void)it->second.release();
            map.erase(it);
            return true;
        }
    }
    return false;
}

// Empties the map without destroying the objects: they are the caller's again.
template <class Map> void releaseAllEntries(Map& map)
{
    for (auto& entry : map)
        (void)entry.second.release();
    map.clear();
}

// Files an object handed over by a reader under the key it carries when it is of the
// map's class; one of another class is destroyed, having been handed over all the same.
template <class Map, class KeyOf> void fileHandedOver(Map& map, Serializable* object, KeyOf keyOf)
{
    using T = typename Map::mapped_type::element_type;
    if (auto* typed = dynamic_cast<T*>(object))
        map.emplace(keyOf(*typed), std::unique_ptr<T>(typed));
    else
        delete object;
}
