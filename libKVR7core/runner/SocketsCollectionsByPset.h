#pragma once

#include "PersistentItem.h"
#include "Serializable.h"
#include "SocketsCollection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The socket collections that serve one PSet, owned, in the order they were
// added. The store starts with room for 20 and grows to twice the count plus
// one when full; there is no upper bound. Its owner serialises access.
class SocketsCollectionsByPset : public PersistentItem, public Serializable
{
public:
    SocketsCollectionsByPset();
    explicit SocketsCollectionsByPset(std::uint32_t uiPsetNb);
    SocketsCollectionsByPset(const SocketsCollectionsByPset& other);
    SocketsCollectionsByPset& operator=(const SocketsCollectionsByPset& other);
    ~SocketsCollectionsByPset() override = default;

    // Same PSet and, in any order, an equal collection on each side for every one.
    bool operator==(const SocketsCollectionsByPset& other) const;
    bool operator!=(const SocketsCollectionsByPset& other) const { return !(*this == other); }

    std::uint32_t getUiPsetNb() const { return uiPsetNb; }
    void setUiPsetNb(std::uint32_t pset) { uiPsetNb = pset; }
    int getCount() const { return static_cast<int>(itsSocketsCollection.size()); }
    std::size_t getNbSocketsCollection() const { return itsSocketsCollection.size(); }
    std::size_t getCapacity() const { return itsSocketsCollection.capacity(); }
    // The collections in order.
    std::vector<SocketsCollection*> getItsSocketsCollection() const;
    // Takes ownership and appends.
    void addItsSocketsCollection(SocketsCollection* collection);
    // Appends a new default collection.
    SocketsCollection* newItsSocketsCollection();
    // Takes the first entry that is this object out (the last one moves into its
    // place) without destroying it.
    void removeItsSocketsCollection(SocketsCollection* collection);
    void deleteAllItsSocketsCollection();
    // "5[[3[12]]][[7[5]]]": the PSet, then each collection without its key.
    std::string toString() const;

    // Pass 0 both passes, 1 the first, 2 the second; another does nothing.
    int Load(PersistenceSupport& support, int pass) override;
    int Store(PersistenceSupport& support) override;
    void cleanUpRelations() override { deleteAllItsSocketsCollection(); }
    std::string getPersistentClassName() const override { return "SocketsCollectionsByPset"; }
    // One new default collection per stored entry of the relation.
    void newLink(const std::string& className, const std::string& roleName) override;

    std::string getClassName() const override { return "SocketsCollectionsByPset"; }
    void resetAttributes() override { setDefaultValues(); }
    void setDefaultValues() { *this = SocketsCollectionsByPset(); }
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

private:
    static bool holdsEqual(const SocketsCollectionsByPset& in, const SocketsCollection& collection);
    // Pairs the collections, in order, with the relation's entries (pass 1 or 2)
    // until one does not pair.
    void loadRelation(PersistenceSupport& support, int pass);

    std::uint32_t uiPsetNb = 0;
    std::vector<std::unique_ptr<SocketsCollection>> itsSocketsCollection;
};
