/*
 * Implements a named, fixed-size table of rights and its storage. The single-right accessors check
 * the identifier, so a wrong one never reaches the array. Load and Store walk the same range and
 * build their keys with rightKey, which keeps the two in step.
 */
#include "Level.h"

#include "PersistenceReport.h"
#include "PersistenceSupport.h"

namespace
{
const char* const kFile = "Level";
}

Level::Level() = default;

Level::Level(const Level& other)
    : PersistentItem(other), Loggable(other), aAccessLevelFunctionArray(other.aAccessLevelFunctionArray),
      sName(other.sName)
{
}

// Needs no test for self-assignment, because the array and the string both cope with it.
Level& Level::operator=(const Level& other)
{
    aAccessLevelFunctionArray = other.aAccessLevelFunctionArray;
    sName = other.sName;
    return *this;
}

Level::~Level() = default;

bool Level::getAAccessLevelFunctionArray(int function) const
{
    if (function < 0 || function >= kNbFunctions)
        return false;
    return aAccessLevelFunctionArray[static_cast<std::size_t>(function)];
}

void Level::setAAccessLevelFunctionArray(int function, bool granted)
{
    if (function >= 0 && function < kNbFunctions)
        aAccessLevelFunctionArray[static_cast<std::size_t>(function)] = granted;
}

void Level::setAllFunctionAccessLevels(bool granted)
{
    aAccessLevelFunctionArray.fill(granted);
}

// For function 9 the key is "aAccessLevelFunctionArray_9". Changing this format would make levels
// stored earlier unreadable.
std::string Level::rightKey(int function)
{
    return "aAccessLevelFunctionArray_" + std::to_string(function);
}

int Level::Load(PersistenceSupport& support, int)
{
    const int rc = support.loadRootObject(this, 0);
    // On failure the return comes before the name and rights are read from the support.
    if (reportLoadFailure(*this, rc, kFile, "Load"))
        return rc;
    support.getString("sName", sName);
    for (int function = 0; function < kNbFunctions; ++function)
        support.getBool(rightKey(function), aAccessLevelFunctionArray[static_cast<std::size_t>(function)]);
    support.endLoad(this, 0);
    return 0;
}

int Level::Store(PersistenceSupport& support)
{
    const int begin = support.beginStore(this);
    // Only -1 is logged here; other non-zero codes go to the caller unlogged, and endStore is
    // reached only after a begin of 0.
    if (begin == -1)
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "Store", " Cannot open the file");
    if (begin != 0)
        return begin;
    support.putString("sName", sName);
    for (int function = 0; function < kNbFunctions; ++function)
        support.putBool(rightKey(function), aAccessLevelFunctionArray[static_cast<std::size_t>(function)]);
    return reportStoreEnd(*this, support.endStore(this), kFile, "Store");
}
