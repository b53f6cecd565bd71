#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

// Equality of collections of model objects (held by pointer) or of numbers.
// Unordered: same count and every element of each side matches one on the
// other side; duplicates are not counted.
namespace collection_equality_detail
{
template <class T> bool matches(const T& a, const T& b)
{
    if constexpr (std::is_pointer_v<T>)
        return (!a && !b) || (a && b && *a == *b);
    else
        return a == b;
}

template <class T> bool matches(const std::unique_ptr<T>& a, const std::unique_ptr<T>& b)
{
    return matches(a.get(), b.get());
}

template <class A, class B> bool eachFoundIn(const A& from, const B& in)
{
    for (const auto& x : from)
    {
        bool found = false;
        for (const auto& y : in)
            if (matches(x, y))
            {
                found = true;
                break;
            }
        if (!found)
            return false;
    }
    return true;
}
} // namespace collection_equality_detail

template <class Collection> bool compareCollections(const Collection& a, const Collection& b, bool ordered)
{
    using namespace collection_equality_detail;
    if (a.size() != b.size())
        return false;
    if (ordered)
    {
        auto ib = b.begin();
        for (auto ia = a.begin(); ia != a.end(); ++ia, ++ib)
            if (!matches(*ia, *ib))
                return false;
        return true;
    }
    return eachFoundIn(a, b) && eachFoundIn(b, a);
}

// Iterators offer current() (null at the end) and next(); each stands at its first element.
template <class Iterator> bool compareIteratedCollections(Iterator a, Iterator b, bool ordered)
{
    if (ordered)
    {
        for (; a.current(); a.next(), b.next())
            if (!b.current() || !(*a.current() == *b.current()))
                return false;
        return !b.current();
    }
    std::size_t countA = 0;
    for (Iterator ia = a; ia.current(); ia.next(), ++countA)
    {
        bool found = false;
        for (Iterator ib = b; ib.current() && !found; ib.next())
            found = *ib.current() == *ia.current();
        if (!found)
            return false;
    }
    std::size_t countB = 0;
    for (Iterator ib = b; ib.current(); ib.next(), ++countB)
    {
        bool found = false;
        for (Iterator ia = a; ia.current() && !found; ia.next())
            found = *ia.current() == *ib.current();
        if (!found)
            return false;
    }
    return countA == countB;
}

// Maps from a PSet number to an element that reports it with getUiPsetNb().
template <class Map> bool compareMapsByKey(const Map& a, const Map& b)
{
    if (a.size() != b.size())
        return false;
    for (const auto& entry : a)
    {
        const auto& element = entry.second;
        if (!element)
        {
            bool nullInB = false;
            for (const auto& other : b)
                nullInB = nullInB || !other.second;
            if (!nullInB)
                return false;
            continue;
        }
        auto it = b.find(element->getUiPsetNb());
        if (it == b.end() || !it->second || !(*it->second == *element))
            return false;
    }
    return true;
}
