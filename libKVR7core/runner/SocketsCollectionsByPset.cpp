#include "SocketsCollectionsByPset.h"

#include "PersistenceReport.h"
#include "PersistenceSupport.h"
#include "Serializer.h"

namespace
{
const char* const kFile = "SocketsCollectionsByPset";
const char* const kRelation = "itsSocketsCollection";
const std::size_t kInitialRoom = 20;
} // namespace

SocketsCollectionsByPset::SocketsCollectionsByPset()
{
    itsSocketsCollection.reserve(kInitialRoom);
}

SocketsCollectionsByPset::SocketsCollectionsByPset(std::uint32_t uiPsetNb) : SocketsCollectionsByPset()
{
    this->uiPsetNb = uiPsetNb;
}

SocketsCollectionsByPset::SocketsCollectionsByPset(const SocketsCollectionsByPset& other)
    : Loggable(other), PersistentItem(other), Serializable(other)
{
    itsSocketsCollection.reserve(kInitialRoom);
    *this = other;
}

SocketsCollectionsByPset& SocketsCollectionsByPset::operator=(const SocketsCollectionsByPset& other)
{
    if (this == &other)
        return *this;
    uiPsetNb = other.uiPsetNb;
    deleteAllItsSocketsCollection();
    for (const auto& collection : other.itsSocketsCollection)
        addItsSocketsCollection(new SocketsCollection(*collection));
    return *this;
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
    if (uiPsetNb != other.uiPsetNb)
        return false;
    for (const auto& collection : itsSocketsCollection)
        if (!holdsEqual(other, *collection))
            return false;
    for (const auto& collection : other.itsSocketsCollection)
        if (!holdsEqual(*this, *collection))
            return false;
    return itsSocketsCollection.size() == other.itsSocketsCollection.size();
}

std::vector<SocketsCollection*> SocketsCollectionsByPset::getItsSocketsCollection() const
{
    std::vector<SocketsCollection*> collections;
    for (const auto& collection : itsSocketsCollection)
        collections.push_back(collection.get());
    return collections;
}

void SocketsCollectionsByPset::addItsSocketsCollection(SocketsCollection* collection)
{
    if (collection == nullptr)
        return;
    if (itsSocketsCollection.size() == itsSocketsCollection.capacity())
        itsSocketsCollection.reserve(2 * itsSocketsCollection.size() + 1);
    itsSocketsCollection.emplace_back(collection);
}

SocketsCollection* SocketsCollectionsByPset::newItsSocketsCollection()
{
    auto* collection = new SocketsCollection();
    addItsSocketsCollection(collection);
    return collection;
}

void SocketsCollectionsByPset::removeItsSocketsCollection(SocketsCollection* collection)
{
    for (auto& held : itsSocketsCollection)
    {
        if (held.get() != collection)
            continue;
        held.release();
        held = std::move(itsSocketsCollection.back());
        itsSocketsCollection.pop_back();
        return;
    }
}

void SocketsCollectionsByPset::deleteAllItsSocketsCollection()
{
    while (!itsSocketsCollection.empty())
        itsSocketsCollection.erase(itsSocketsCollection.begin());
}

std::string SocketsCollectionsByPset::toString() const
{
    std::string text = std::to_string(uiPsetNb);
    for (const auto& collection : itsSocketsCollection)
        text += "[" + collection->toString(false) + "]";
    return text;
}

void SocketsCollectionsByPset::newLink(const std::string& className, const std::string& roleName)
{
    if (roleName == kRelation && className.find("SocketsCollection") != std::string::npos)
    {
        newItsSocketsCollection();
        return;
    }
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "newLink",
                "Don't know what to do with " << className << " " << roleName);
}

int SocketsCollectionsByPset::Store(PersistenceSupport& support)
{
    const int rc = support.beginStore(this);
    if (rc != 0)
    {
        if (rc == -1)
            KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "Store", " Cannot open the file");
        return rc;
    }
    support.putUnsigned("uiPsetNb", uiPsetNb);
    if (!itsSocketsCollection.empty())
    {
        support.newBlock(kRelation);
        // A collection already written under this root is not written again.
        for (const auto& collection : itsSocketsCollection)
            support.storeLinkedObject(collection.get());
        support.closeNewBlock();
    }
    return reportStoreEnd(*this, support.endStore(this), kFile, "Store");
}

void SocketsCollectionsByPset::loadRelation(PersistenceSupport& support, int pass)
{
    if (!support.openBlock(kRelation))
        return;
    for (SocketsCollection* collection : getItsSocketsCollection())
    {
        if (!support.nextChild())
            break;
        const int ident = support.getCurrentIdent();
        const bool known = support.getLinkIdentByIdent(ident) != nullptr;
        if (pass == 1)
        {
            if (known)
                break;
            collection->Load(support, 1);
            support.newLinkIdentWithIdent(ident, collection);
        }
        else
        {
            if (!known)
                break;
            collection->Load(support, 2);
        }
    }
    support.closeBlock();
}

int SocketsCollectionsByPset::Load(PersistenceSupport& support, int pass)
{
    if (pass < 0 || pass > 2)
        return 0;
    if (pass != 2)
    {
        // Entering the first pass destroys the held collections and makes one per entry.
        const int rc = support.loadRootObject(this, 0);
        if (rc != 0)
        {
            reportLoadFailure(*this, rc, kFile, "Load");
            return rc;
        }
        support.getUnsigned("uiPsetNb", uiPsetNb);
        loadRelation(support, 1);
        support.endLoad(this, pass == 0 ? 1 : 0);
        if (pass == 1)
            return 0;
    }
    const int rc = support.loadRootObject(this, 1);
    if (rc != 0)
    {
        reportLoadFailure(*this, rc, kFile, "Load");
        return rc;
    }
    loadRelation(support, 2);
    support.endLoad(this, 0);
    return 0;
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
    s.writeRelationArray(kRelation, collections);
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
    if (roleName == kRelation && className == "SocketsCollection")
        return newItsSocketsCollection();
    return nullptr;
}
