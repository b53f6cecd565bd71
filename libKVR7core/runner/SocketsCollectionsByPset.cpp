#include "SocketsCollectionsByPset.h"

#include "Serializer.h"

SocketsCollectionsByPset::SocketsCollectionsByPset(const SocketsCollectionsByPset& other)
    : Loggable(other), Serializable(other)
{
    *this = other;
}

SocketsCollectionsByPset& SocketsCollectionsByPset::operator=(const SocketsCollectionsByPset& other)
{
    if (this == &other)
        return *this;
    uiPsetNb = other.uiPsetNb;
    itsSocketsCollection.clear();
    for (const auto& collection : other.itsSocketsCollection)
        *newItsSocketsCollection() = *collection;
    return *this;
}

void SocketsCollectionsByPset::resetAttributes()
{
    uiPsetNb = 0;
    itsSocketsCollection.clear();
}

bool SocketsCollectionsByPset::holdsEqual(const SocketsCollectionsByPset& in,
                                          const SocketsCollection& collection)
{
    for (const auto& held : in.itsSocketsCollection)
        if (*held == collection)
            return true;
    return false;
}

bool SocketsCollectionsByPset::operator==(const SocketsCollectionsByPset& other) const
{
    if (uiPsetNb != other.uiPsetNb || itsSocketsCollection.size() != other.itsSocketsCollection.size())
        return false;
    for (const auto& collection : itsSocketsCollection)
        if (!holdsEqual(other, *collection))
            return false;
    for (const auto& collection : other.itsSocketsCollection)
        if (!holdsEqual(*this, *collection))
            return false;
    return true;
}

std::vector<SocketsCollection*> SocketsCollectionsByPset::getItsSocketsCollection() const
{
    std::vector<SocketsCollection*> collections;
    for (const auto& collection : itsSocketsCollection)
        collections.push_back(collection.get());
    return collections;
}

SocketsCollection* SocketsCollectionsByPset::newItsSocketsCollection()
{
    itsSocketsCollection.push_back(std::make_unique<SocketsCollection>());
    return itsSocketsCollection.back().get();
}

void SocketsCollectionsByPset::serializeAttributes(Serializer& s)
{
    s.writeUInt32(1, "uiPsetNb", uiPsetNb);
}

void SocketsCollectionsByPset::serializeRelations(Serializer& s)
{
    std::vector<Serializable*> collections;
    for (const auto& collection : itsSocketsCollection)
        collections.push_back(collection.get());
    s.writeRelationArray("itsSocketsCollection", collections);
}

void SocketsCollectionsByPset::unserializeAttributes(Serializer& s)
{
    s.readUInt32(1, "uiPsetNb", uiPsetNb);
}

Serializable* SocketsCollectionsByPset::unserializeGetCompositionPointer(const std::string& roleName,
                                                                         const std::string& className, int,
                                                                         bool& created)
{
    created = false;
    if (roleName == "itsSocketsCollection" && className == "SocketsCollection")
        return newItsSocketsCollection();
    return nullptr;
}
