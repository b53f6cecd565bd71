#pragma once

#include <string>

// The getter and setter of a record's attribute, named after its key with
// the first letter in upper case: get<Cap> returns the value, set<Cap> takes it.
#define OVIK_VALUE_ACCESSORS(type, name, cap)                                                                \
    type get##cap() const                                                                                    \
    {                                                                                                        \
        return name;                                                                                         \
    }                                                                                                        \
    void set##cap(type v)                                                                                    \
    {                                                                                                        \
        name = v;                                                                                            \
    }

// The same for a text: the getter returns a copy, the setter copies.
#define OVIK_TEXT_ACCESSORS(name, cap)                                                                       \
    std::string get##cap() const                                                                             \
    {                                                                                                        \
        return name;                                                                                         \
    }                                                                                                        \
    void set##cap(const std::string& v)                                                                      \
    {                                                                                                        \
        name = v;                                                                                            \
    }
