#pragma once

#include "Serializable.h"
#include "SocketsCollection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The socket collections of one PSet, owned, in their order.
class SocketsCollectionsByPset : public Serializable
{
public:
    SocketsCollectionsByPset() = default;
    SocketsCollectionsByPset(const SocketsCollectionsByPset& other);
    SocketsCollectionsByPset& operator=(const SocketsCollectionsByPset& other);
    ~SocketsCollectionsByPset() override = default;

    std::string getClassName() const override { return "SocketsCollectionsByPset"; }
    void resetAttributes() override;
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

    // Same PSet and, in any order, an equal collection on each side for every one.
    bool operator==(const SocketsCollectionsByPset& other) const;
    bool operator!=(const SocketsCollectionsByPset& other) const { return !(*this == other); }

    std::uint32_t getUiPsetNb() const { return uiPsetNb; }
    void setUiPsetNb(std::uint32_t pset) { uiPsetNb = pset; }
    std::size_t getNbSocketsCollection() const { return itsSocketsCollection.size(); }
    std::vector<SocketsCollection*> getItsSocketsCollection() const;
    SocketsCollection* newItsSocketsCollection();

private:
    static bool holdsEqual(const SocketsCollectionsByPset& in, const SocketsCollection& collection);

    std::uint32_t uiPsetNb = 0;
    std::vector<std::unique_ptr<SocketsCollection>> itsSocketsCollection;
};
