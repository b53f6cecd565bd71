#include "PersistenceSupport.h"

#include <algorithm>

PersistenceSupport::~PersistenceSupport() = default;

LinkIdent* PersistenceSupport::getLinkIdentByObject(const PersistentItem* object) const
{
    for (const auto& entry : links)
        if (entry->getObject() == object)
            return entry.get();
    return nullptr;
}

LinkIdent* PersistenceSupport::getLinkIdentByIdent(int ident) const
{
    for (const auto& entry : links)
        if (entry->getIdent() == ident)
            return entry.get();
    return nullptr;
}

LinkIdent* PersistenceSupport::newLinkIdent(PersistentItem* object)
{
    links.push_back(std::make_unique<LinkIdent>(nextIdent++, object));
    return links.back().get();
}

LinkIdent* PersistenceSupport::newLinkIdentWithIdent(int ident, PersistentItem* object)
{
    ++nextIdent;
    links.push_back(std::make_unique<LinkIdent>(ident, object));
    return links.back().get();
}

void PersistenceSupport::removeLinkIdent(LinkIdent* entry)
{
    auto it = std::find_if(links.begin(), links.end(), [entry](const auto& e) { return e.get() == entry; });
    if (it != links.end())
        links.erase(it);
}

void PersistenceSupport::clearLinks()
{
    links.clear();
    rootObject = nullptr;
    items.clear();
    nextIdent = 0;
}

void PersistenceSupport::addItem(PersistentItem* object)
{
    items.push_back(object);
}

void PersistenceSupport::removeItem(PersistentItem* object)
{
    auto it = std::find(items.begin(), items.end(), object);
    if (it != items.end())
        items.erase(it);
}

void PersistenceSupport::clearItems()
{
    items.clear();
}
