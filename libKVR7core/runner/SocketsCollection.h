#pragma once

#include "PersistentItem.h"
#include "Serializable.h"
#include "SocketsByAddr.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Which sockets of which socket trays belong together: one owned
// SocketsByAddr per tray address, walked in ascending address order, and a
// key under which owners file the collection. Copies are deep. Its owner
// serialises access.
class SocketsCollection : public PersistentItem, public Serializable
{
public:
    SocketsCollection() = default;
    explicit SocketsCollection(std::int32_t iKeyForMap) : iKeyForMap(iKeyForMap) {}
    SocketsCollection(const SocketsCollection& other);
    // The sockets of a that are also in b, with the key of a.
    SocketsCollection(const SocketsCollection& a, const SocketsCollection& b);
    // The sockets of source that are in at least one of the others, with the key of source.
    SocketsCollection(const SocketsCollection& source, const std::vector<SocketsCollection>& others);
    SocketsCollection& operator=(const SocketsCollection& other);
    ~SocketsCollection() override = default;

    std::int32_t getIKeyForMap() const { return iKeyForMap; }
    void setIKeyForMap(std::int32_t key) { iKeyForMap = key; }

    // The entry of that address, or null.
    SocketsByAddr* getItsSocketsByAddr(std::uint8_t addr) const;
    // Every entry, in ascending address order.
    std::vector<SocketsByAddr*> getItsSocketsByAddr() const;
    bool hasItsSocketsByAddr(std::uint8_t addr) const { return itsSocketsByAddr.count(addr) != 0; }
    unsigned getNbSocketsByAddr() const { return static_cast<unsigned>(itsSocketsByAddr.size()); }
    bool isEmpty() const { return itsSocketsByAddr.empty(); }
    // Files a copy under addr, replacing (and deleting) the entry there.
    void addItsSocketsByAddr(std::uint8_t addr, const SocketsByAddr& sockets);
    void deleteItsSocketsByAddr(std::uint8_t addr);
    // Deletes the first entry, in ascending order, equal to sockets.
    void removeItsSocketsByAddr(const SocketsByAddr& sockets);
    void deleteAllItsSocketsByAddr() { itsSocketsByAddr.clear(); }
    // Every entry and every pending object of a load.
    void deleteLinks();

    // Merges into the entry of addr, or files a copy when there is none.
    void addSockets(std::uint8_t addr, const SocketsByAddr& sockets);
    void addSockets(const SocketsCollection& other);
    // Removes from the entry of addr; the entry stays, even empty.
    void removeSockets(std::uint8_t addr, const SocketsByAddr& sockets);
    // Removes the other's sockets and then the entries left empty by it.
    void removeSockets(const SocketsCollection& other);
    // Every tray of the other here with all its sockets; false when either is empty.
    bool includes(const SocketsCollection& other) const;
    // A socket in both; two empty collections share, one empty one does not.
    bool sharesSocketWith(const SocketsCollection& other) const;
    bool isEqual(const SocketsCollection& other, bool compareKeys) const;
    bool operator==(const SocketsCollection& other) const { return isEqual(other, true); }
    bool operator!=(const SocketsCollection& other) const { return !(*this == other); }
    // "4[3[12]][7[5]]" with the key, "[3[12]][7[5]]" without.
    std::string toString(bool withKey = false) const;

    // Drops the entries without sockets before writing.
    int Store(PersistenceSupport& support) override;
    // Pass 0 both passes, 1 the first, 2 the second; another does nothing.
    int Load(PersistenceSupport& support, int pass) override;
    void cleanUpRelations() override { deleteLinks(); }
    std::string getPersistentClassName() const override { return "SocketsCollection"; }
    // One pending SocketsByAddr per stored entry, filed when the first pass ends.
    void newLink(const std::string& className, const std::string& roleName) override;

    std::string getClassName() const override { return "SocketsCollection"; }
    void resetAttributes() override { setDefaultValues(); }
    void setDefaultValues() { *this = SocketsCollection(); }
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    // Takes the child over, filed under its own address.
    bool unserializeFillMap(const std::string& roleName, Serializable* object) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

private:
    using SocketsList = std::vector<SocketsByAddr*>;

    // Files the object under its own address, replacing (and deleting) the entry there.
    void file(std::unique_ptr<SocketsByAddr> sockets);
    // Pairs the elements, in order, with the entries of the relation block
    // (pass 1 or 2) until one does not pair; how many did.
    std::size_t loadRelation(PersistenceSupport& support, const std::string& roleName,
                             const SocketsList& elements, int pass);

    std::int32_t iKeyForMap = 0;
    std::map<std::uint8_t, std::unique_ptr<SocketsByAddr>> itsSocketsByAddr;
    std::vector<std::unique_ptr<SocketsByAddr>> pending;
};
