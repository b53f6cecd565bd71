#pragma once

#include "Loggable.h"
#include "PersistentItem.h"

#include <array>
#include <string>

// A named set of rights: one per function identifier 0..26.
class Level : public PersistentItem, public Loggable
{
public:
    static const int kNbFunctions = 27;

    Level();
    Level(const Level& other);
    Level& operator=(const Level& other);
    ~Level() override;

    std::string getSName() const { return sName; }
    void setSName(const std::string& name) { sName = name; }
    // False for an identifier outside 0..26.
    bool getAAccessLevelFunctionArray(int function) const;
    // An identifier outside 0..26 changes nothing.
    void setAAccessLevelFunctionArray(int function, bool granted);
    void setAllFunctionAccessLevels(bool granted);

    // 0, or -1, -2, -5 from the support.
    int Load(PersistenceSupport& support, int pass) override;
    // 0, or -1, -3, -4 from the support.
    int Store(PersistenceSupport& support) override;
    void cleanUpRelations() override {}
    std::string getPersistentClassName() const override { return "Level"; }
    void newLink(const std::string&, const std::string&) override {}

    // The support key of a function's right: "aAccessLevelFunctionArray_" and the identifier.
    static std::string rightKey(int function);

private:
    std::array<bool, kNbFunctions> aAccessLevelFunctionArray{};
    std::string sName;
};
