#pragma once

// The object model both persistence media are fuzzed with: a list that owns
// entries (role "itsEntry") and may point to one of them ("itsSelected"), each
// entry holding an attribute of every type. loadAndStoreAgain loads a text and,
// when the load succeeds, checks that storing and loading again gives the same.
// (A medium's known loss is taken off the loaded model first.)

#include "PersistenceTestModels.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace fuzzmodel
{
class Entry : public testmodel::Item
{
public:
    bool bOn = false;
    int iId = 0;
    unsigned uiMask = 0;
    double rRatio = 0;
    long lCount = 0;
    short sSmall = 0;
    std::string sText;

    int Store(PersistenceSupport& s) override
    {
        if (int rc = s.beginStore(this))
            return rc;
        s.putBool("bOn", bOn);
        s.putInt("iId", iId);
        s.putUnsigned("uiMask", uiMask);
        s.putDouble("rRatio", rRatio);
        s.putLong("lCount", lCount);
        s.putInt("sSmall", sSmall);
        s.putString("sText", sText);
        return s.endStore(this);
    }
    std::string getPersistentClassName() const override { return "Entry"; }

protected:
    void readAttributes(PersistenceSupport& s) override
    {
        s.getBool("bOn", bOn);
        s.getInt("iId", iId);
        s.getUnsigned("uiMask", uiMask);
        s.getDouble("rRatio", rRatio);
        s.getLong("lCount", lCount);
        s.getShort("sSmall", sSmall);
        s.getString("sText", sText);
        s.hasAttribute("sText");
    }
};

class Registry : public testmodel::Item
{
public:
    std::vector<std::unique_ptr<Entry>> itsEntry;
    Entry* itsSelected = nullptr;

    int Store(PersistenceSupport& s) override
    {
        if (int rc = s.beginStore(this))
            return rc;
        if (!itsEntry.empty())
        {
            s.newBlock("itsEntry");
            for (auto& entry : itsEntry)
                if (int rc = s.storeLinkedObject(entry.get()))
                    return rc;
            s.closeNewBlock();
        }
        if (itsSelected)
            s.putLink("itsSelected", itsSelected);
        return s.endStore(this);
    }
    void cleanUpRelations() override
    {
        itsSelected = nullptr;
        itsEntry.clear();
    }
    std::string getPersistentClassName() const override { return "Registry"; }
    void newLink(const std::string& className, const std::string& roleName) override
    {
        if (className == "Entry" && roleName == "itsEntry")
            itsEntry.push_back(std::make_unique<Entry>());
    }

protected:
    int readRelations(PersistenceSupport& s) override
    {
        if (s.openBlock("itsEntry"))
        {
            for (auto& entry : itsEntry)
                if (int rc = s.loadNextLinkedObject(entry.get(), 0))
                    return rc;
            s.closeBlock();
        }
        // Only a reference to one of this list's entries is kept.
        itsSelected = nullptr;
        PersistentItem* linked = s.getLinkedObject("itsSelected");
        for (auto& entry : itsEntry)
            if (entry.get() == linked)
                itsSelected = entry.get();
        return 0;
    }
};

// The known loss of a line-based medium: it drops a carriage return before a line
// feed when it reads and writes a text's own last carriage return as it is, so a text
// ending with one comes back without it (stored files rely on both).
inline void forgetTrailingCarriageReturns(Registry& registry)
{
    for (auto& entry : registry.itsEntry)
        while (!entry->sText.empty() && entry->sText.back() == '\r')
            entry->sText.pop_back();
}

// Support is a medium with setBuffer and getBuffer, built empty; textLosesTrailingCr:
// it has the loss above.
template <class Support> void loadAndStoreAgain(const std::string& text, bool textLosesTrailingCr)
{
    Registry first;
    {
        Support support;
        support.setBuffer(text);
        if (first.Load(support, 0) != 0)
            return;
    }
    if (textLosesTrailingCr)
        forgetTrailingCarriageReturns(first);
    std::string stored;
    {
        Support support;
        if (first.Store(support) != 0)
            abort();
        stored = support.getBuffer();
    }
    Registry second;
    std::string storedAgain;
    {
        Support support;
        support.setBuffer(stored);
        if (second.Load(support, 0) != 0)
            abort();
        Support out;
        if (second.Store(out) != 0)
            abort();
        storedAgain = out.getBuffer();
    }
    if (storedAgain != stored)
        abort();
}
} // namespace fuzzmodel
