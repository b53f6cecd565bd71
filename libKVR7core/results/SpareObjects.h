#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// Owners (std::unique_ptr, or a map's node handle) of objects set back to the values of new ones and
// kept for the next ones their holder makes. At most Room are kept: one given beyond that is freed.
template <class Owner, std::size_t Room> class SpareObjects
{
public:
    void give(Owner object)
    {
        if (!object || itsSpares.size() >= Room)
            return;
        if (itsSpares.capacity() == 0)
            itsSpares.reserve(Room);
        itsSpares.push_back(std::move(object));
    }
    // Empties a list of owning raw pointers, last first: each object is set back by reset
    // and kept like one given.
    template <class Pointers, class Reset> void giveAll(Pointers& from, Reset reset)
    {
        while (!from.empty())
        {
            Owner object(from.back());
            from.pop_back();
            reset(*object);
            give(std::move(object));
        }
    }
    // An empty owner when none is kept.
    Owner take()
    {
        if (itsSpares.empty())
            return Owner();
        Owner object = std::move(itsSpares.back());
        itsSpares.pop_back();
        return object;
    }
    std::size_t size() const { return itsSpares.size(); }

private:
    std::vector<Owner> itsSpares;
};
