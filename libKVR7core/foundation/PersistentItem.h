#pragma once

#include <string>

class PersistenceSupport;

// An object that writes itself into a PersistenceSupport attribute by attribute
// and block by block, and reads itself back.
class PersistentItem
{
public:
    PersistentItem() = default;
    virtual ~PersistentItem() = default;

    // Pass 0 reads everything, 1 the attributes (and creates the related
    // objects), 2 the relations. 0 on success, else the support's negative code.
    virtual int Load(PersistenceSupport& support, int pass);
    virtual int Store(PersistenceSupport& support);

    // Empties the relations before they are read back.
    virtual void cleanUpRelations() = 0;
    // The class name used as block name.
    virtual std::string getPersistentClassName() const = 0;
    // Creates the related object of a role and adds it to that relation; the
    // class name tells which class when a role admits several.
    virtual void newLink(const std::string& className, const std::string& roleName) = 0;
};
