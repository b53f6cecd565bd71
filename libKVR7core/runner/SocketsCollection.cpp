#include "SocketsCollection.h"

#include "LinkIdent.h"
#include "PersistenceReport.h"
#include "PersistenceSupport.h"
#include "Serializer.h"

#include <algorithm>

namespace
{
const char* const kFile = "SocketsCollection";
const char* const kRelation = "itsSocketsByAddr";
} // namespace

SocketsCollection::SocketsCollection(const SocketsCollection& other) : SocketsCollection()
{
    *this = other;
}

SocketsCollection::SocketsCollection(const SocketsCollection& a, const SocketsCollection& b)
    : SocketsCollection(a.iKeyForMap)
{
    for (const auto& x : a.itsSocketsByAddr)
        for (const auto& y : b.itsSocketsByAddr)
        {
            const std::uint8_t addr = x.second->getUcAddr();
            if (addr != y.second->getUcAddr())
                continue;
            const SocketsByAddr::SocketList theirs = y.second->getSocketsList();
            SocketsByAddr::SocketList common;
            for (std::uint8_t socket : x.second->getSocketsList())
                if (std::find(theirs.begin(), theirs.end(), socket) != theirs.end())
                    common.push_back(socket);
            if (common.empty())
                continue;
            SocketsByAddr sockets(addr);
            sockets.setSocketsList(common);
            addItsSocketsByAddr(addr, sockets);
        }
}

SocketsCollection::SocketsCollection(const SocketsCollection& source,
                                     const std::vector<SocketsCollection>& others)
    : SocketsCollection(source.iKeyForMap)
{
    for (const SocketsCollection& other : others)
        addSockets(SocketsCollection(source, other));
}

SocketsCollection& SocketsCollection::operator=(const SocketsCollection& other)
{
    if (this == &other)
        return *this;
    iKeyForMap = other.iKeyForMap;
    deleteLinks();
    for (const auto& entry : other.itsSocketsByAddr)
        addItsSocketsByAddr(entry.second->getUcAddr(), *entry.second);
    return *this;
}

SocketsByAddr* SocketsCollection::getItsSocketsByAddr(std::uint8_t addr) const
{
    auto it = itsSocketsByAddr.find(addr);
    return it == itsSocketsByAddr.end() ? nullptr : it->second.get();
}

std::vector<SocketsByAddr*> SocketsCollection::getItsSocketsByAddr() const
{
    std::vector<SocketsByAddr*> entries;
    for (const auto& entry : itsSocketsByAddr)
        entries.push_back(entry.second.get());
    return entries;
}

void SocketsCollection::addItsSocketsByAddr(std::uint8_t addr, const SocketsByAddr& sockets)
{
    // Copied before the entry goes: sockets may be the entry itself.
    auto copy = std::make_unique<SocketsByAddr>(sockets);
    itsSocketsByAddr[addr] = std::move(copy);
}

void SocketsCollection::deleteItsSocketsByAddr(std::uint8_t addr)
{
    itsSocketsByAddr.erase(addr);
}

void SocketsCollection::removeItsSocketsByAddr(const SocketsByAddr& sockets)
{
    for (auto it = itsSocketsByAddr.begin(); it != itsSocketsByAddr.end(); ++it)
        if (*it->second == sockets)
        {
            itsSocketsByAddr.erase(it);
            return;
        }
}

void SocketsCollection::deleteLinks()
{
    deleteAllItsSocketsByAddr();
    pending.clear();
}

void SocketsCollection::file(std::unique_ptr<SocketsByAddr> sockets)
{
    const std::uint8_t addr = sockets->getUcAddr();
    itsSocketsByAddr[addr] = std::move(sockets);
}

void SocketsCollection::addSockets(std::uint8_t addr, const SocketsByAddr& sockets)
{
    if (SocketsByAddr* held = getItsSocketsByAddr(addr))
        held->addSockets(sockets);
    else
        addItsSocketsByAddr(addr, sockets);
}

void SocketsCollection::addSockets(const SocketsCollection& other)
{
    // The other's entries first: other may be this collection.
    for (SocketsByAddr* entry : other.getItsSocketsByAddr())
        addSockets(entry->getUcAddr(), *entry);
}

void SocketsCollection::removeSockets(std::uint8_t addr, const SocketsByAddr& sockets)
{
    if (SocketsByAddr* held = getItsSocketsByAddr(addr))
        held->removeSockets(sockets);
}

void SocketsCollection::removeSockets(const SocketsCollection& other)
{
    std::vector<std::uint8_t> emptied;
    for (SocketsByAddr* entry : other.getItsSocketsByAddr())
    {
        const std::uint8_t addr = entry->getUcAddr();
        removeSockets(addr, *entry);
        const SocketsByAddr* held = getItsSocketsByAddr(addr);
        if (held && held->isEmpty())
            emptied.push_back(addr);
    }
    for (std::uint8_t addr : emptied)
        deleteItsSocketsByAddr(addr);
}

bool SocketsCollection::includes(const SocketsCollection& other) const
{
    if (isEmpty() || other.isEmpty())
        return false;
    std::size_t contained = 0;
    for (const auto& x : itsSocketsByAddr)
        for (const auto& y : other.itsSocketsByAddr)
            if (x.second->containsSockets(*y.second))
                ++contained;
    return contained == other.itsSocketsByAddr.size();
}

bool SocketsCollection::sharesSocketWith(const SocketsCollection& other) const
{
    if (isEmpty())
        return other.isEmpty();
    for (const auto& x : itsSocketsByAddr)
        for (const auto& y : other.itsSocketsByAddr)
            if (x.second->hasCommonSocket(*y.second))
                return true;
    return false;
}

bool SocketsCollection::isEqual(const SocketsCollection& other, bool compareKeys) const
{
    if (compareKeys && iKeyForMap != other.iKeyForMap)
        return false;
    if (itsSocketsByAddr.size() != other.itsSocketsByAddr.size())
        return false;
    for (const auto& entry : itsSocketsByAddr)
    {
        const SocketsByAddr* theirs = other.getItsSocketsByAddr(entry.second->getUcAddr());
        if (!theirs || *theirs != *entry.second)
            return false;
    }
    return true;
}

std::string SocketsCollection::toString(bool withKey) const
{
    std::string text = withKey ? std::to_string(iKeyForMap) : std::string();
    for (const auto& entry : itsSocketsByAddr)
        text += "[" + entry.second->toString() + "]";
    return text;
}

void SocketsCollection::newLink(const std::string& className, const std::string& roleName)
{
    if (roleName == kRelation && className.find("SocketsByAddr") != std::string::npos)
    {
        pending.push_back(std::make_unique<SocketsByAddr>());
        return;
    }
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "SocketsCollection::newLink",
                "Don't know what to do with " << className << " " << roleName);
}

int SocketsCollection::Store(PersistenceSupport& support)
{
    const int rc = support.beginStore(this);
    if (rc != 0)
    {
        // Nothing is written into a block that could not be begun.
        if (rc == -1)
            KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "SocketsCollection::Store", " Cannot open the file");
        return rc;
    }
    support.putInt("iKeyForMap", iKeyForMap);
    for (auto it = itsSocketsByAddr.begin(); it != itsSocketsByAddr.end();)
        it = it->second->isEmpty() ? itsSocketsByAddr.erase(it) : std::next(it);
    if (!itsSocketsByAddr.empty())
    {
        support.newBlock(kRelation);
        // An entry already written under this root is not written again.
        for (const auto& entry : itsSocketsByAddr)
            support.storeLinkedObject(entry.second.get());
        support.closeNewBlock();
    }
    return reportStoreEnd(*this, support.endStore(this), kFile, "SocketsCollection::Store");
}

std::size_t SocketsCollection::loadRelation(PersistenceSupport& support, const std::string& roleName,
                                            const SocketsList& elements, int pass)
{
    if (!support.openBlock(roleName))
        return 0;
    std::size_t loaded = 0;
    for (SocketsByAddr* element : elements)
    {
        if (!support.nextChild())
            break;
        const int ident = support.getCurrentIdent();
        const bool known = support.getLinkIdentByIdent(ident) != nullptr;
        if (pass == 1)
        {
            if (known || element->Load(support, 1) != 0)
                break;
            support.newLinkIdentWithIdent(ident, element);
        }
        else if (!known || element->Load(support, 2) != 0)
            break;
        ++loaded;
    }
    support.closeBlock();
    return loaded;
}

int SocketsCollection::Load(PersistenceSupport& support, int pass)
{
    if (pass < 0 || pass > 2)
        return 0;
    if (pass != 2)
    {
        // Entering the first pass empties the collection and makes the pending objects.
        const int rc = support.loadRootObject(this, 0);
        if (rc != 0)
        {
            reportLoadFailure(*this, rc, kFile, "SocketsCollection::Load");
            return rc;
        }
        support.getInt("iKeyForMap", iKeyForMap);
        SocketsList elements;
        for (const auto& sockets : pending)
            elements.push_back(sockets.get());
        const std::size_t loaded = loadRelation(support, kRelation, elements, 1);
        // Filed by their own address, a later one replacing an earlier one;
        // those the pairing did not reach are dropped.
        for (std::size_t i = 0; i < loaded; ++i)
            file(std::move(pending[i]));
        pending.clear();
        support.endLoad(this, pass == 0 ? 1 : 0);
        if (pass == 1)
            return 0;
    }
    const int rc = support.loadRootObject(this, 1);
    if (rc != 0)
    {
        reportLoadFailure(*this, rc, kFile, "SocketsCollection::Load");
        return rc;
    }
    loadRelation(support, kRelation, getItsSocketsByAddr(), 2);
    support.endLoad(this, 0);
    return 0;
}

void SocketsCollection::serializeAttributes(Serializer& s)
{
    s.writeInt32(1, "iKeyForMap", iKeyForMap);
}

void SocketsCollection::serializeRelations(Serializer& s)
{
    std::vector<Serializable*> parts;
    for (const auto& entry : itsSocketsByAddr)
        if (!entry.second->isEmpty())
            parts.push_back(entry.second.get());
    s.writeRelationArray(kRelation, parts);
}

void SocketsCollection::unserializeAttributes(Serializer& s)
{
    s.readInt32(1, "iKeyForMap", iKeyForMap);
}

bool SocketsCollection::unserializeFillMap(const std::string& roleName, Serializable* object)
{
    if (roleName != kRelation)
        return false;
    auto* sockets = dynamic_cast<SocketsByAddr*>(object);
    // Filling the held entry again changes nothing.
    if (sockets && getItsSocketsByAddr(sockets->getUcAddr()) != sockets)
        file(std::unique_ptr<SocketsByAddr>(sockets));
    return true;
}

Serializable* SocketsCollection::unserializeGetCompositionPointer(const std::string& roleName,
                                                                  const std::string& className, int,
                                                                  bool& created)
{
    if (roleName != kRelation || className != "SocketsByAddr")
        return nullptr;
    created = true;
    return new SocketsByAddr();
}
