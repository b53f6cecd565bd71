#pragma once

#include "PersistenceSupport.h"
#include "PersistentItem.h"

#include <memory>
#include <string>
#include <vector>

// Small model classes that follow the store and load patterns of the model.
namespace testmodel
{
// The two-pass load of the model: attributes (and the related objects
// created) in the first pass, relations in the second.
class Item : public PersistentItem
{
public:
    int Load(PersistenceSupport& s, int pass) override
    {
        if (pass == 0 || pass == 1)
        {
            if (int rc = s.loadRootObject(this, 0))
                return rc;
            readAttributes(s);
            if (pass == 1)
            {
                s.endLoad(this, 0);
                return 0;
            }
            s.endLoad(this, 1);
        }
        if (int rc = s.loadRootObject(this, 1))
            return rc;
        if (int rc = readRelations(s))
            return rc;
        s.endLoad(this, 0);
        return 0;
    }
    void cleanUpRelations() override {}
    void newLink(const std::string&, const std::string&) override {}

protected:
    virtual void readAttributes(PersistenceSupport&) {}
    virtual int readRelations(PersistenceSupport&) { return 0; }
};

// One program entry: two attributes, no relations.
class TestPsetInfo : public Item
{
public:
    int iId = 0;
    std::string sDescription;

    int Store(PersistenceSupport& s) override
    {
        if (int rc = s.beginStore(this))
            return rc;
        s.putInt("iId", iId);
        s.putString("sDescription", sDescription);
        return s.endStore(this);
    }
    std::string getPersistentClassName() const override { return "PsetInfo"; }

protected:
    void readAttributes(PersistenceSupport& s) override
    {
        s.getInt("iId", iId);
        s.getString("sDescription", sDescription);
    }
};

// A list that owns its entries (role "itsPsetInfo") and may point to one
// entry owned elsewhere (role "itsSelected", written as a reference).
class TestPsetList : public Item
{
public:
    std::vector<std::unique_ptr<TestPsetInfo>> itsPsetInfo;
    TestPsetInfo* itsSelected = nullptr;
    std::vector<std::string> newLinkCalls;

    int Store(PersistenceSupport& s) override
    {
        if (int rc = s.beginStore(this))
            return rc;
        if (!itsPsetInfo.empty())
        {
            s.newBlock("itsPsetInfo");
            for (auto& info : itsPsetInfo)
                s.storeLinkedObject(info.get());
            s.closeNewBlock();
        }
        if (itsSelected)
            s.putLink("itsSelected", itsSelected);
        return s.endStore(this);
    }

    void cleanUpRelations() override { itsPsetInfo.clear(); }
    std::string getPersistentClassName() const override { return "PsetList"; }
    void newLink(const std::string& className, const std::string& roleName) override
    {
        newLinkCalls.push_back(className + "/" + roleName);
        if (className == "PsetInfo" && roleName == "itsPsetInfo")
            itsPsetInfo.push_back(std::make_unique<TestPsetInfo>());
    }

    TestPsetInfo* add(int id, const std::string& description)
    {
        itsPsetInfo.push_back(std::make_unique<TestPsetInfo>());
        itsPsetInfo.back()->iId = id;
        itsPsetInfo.back()->sDescription = description;
        return itsPsetInfo.back().get();
    }

protected:
    int readRelations(PersistenceSupport& s) override
    {
        if (s.openBlock("itsPsetInfo"))
        {
            for (auto& info : itsPsetInfo)
                if (int rc = s.loadNextLinkedObject(info.get(), 0))
                    return rc;
            s.closeBlock();
        }
        itsSelected = static_cast<TestPsetInfo*>(s.getLinkedObject("itsSelected"));
        return 0;
    }
};
} // namespace testmodel
