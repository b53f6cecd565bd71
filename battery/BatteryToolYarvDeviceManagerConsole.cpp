// The console commands that read or change the connected tool through its session and
// the manager's operations.
#include "APListBT.h"
#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolYarvDeviceManager.h"
#include "OctetData.h"
#include "PSetListBT.h"
#include "ScopeOMProtected.h"
#include "SelectionRecordsBT.h"
#include "ToolLocksBT.h"
#include "UniqueIdentifier.h"

#include <cstdlib>
#include <functional>
#include <map>

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

namespace
{
constexpr const char* kNoTool = "No tool connected";
constexpr const char* kBadCount = "Bad number of parameters";
// The device parameter that declares a UWB tracker on the tool.
constexpr int kUwbTrackerParameter = 10050;
// Bits 2 and 4 together, the ones readToolMutex prints as TOOLMUTEX_RESULT and TOOLMUTEX_CURVE.
// Bit 1 is left out, so a flush writes that bit back as it was read.
constexpr int kToolMutexFlush = 6;

// The match is exact and case-sensitive: "TRUE", "on" and an empty text all count as off, so an
// unknown word switches a mode off instead of being refused.
bool isOn(const std::string& text)
{
    return text == "1" || text == "true";
}

// atoi reports no error: an empty or non-numeric text gives 0 and "12abc" gives 12, so a caller
// cannot tell such a text from a real 0 or 12.
int number(const std::string& text)
{
    return std::atoi(text.c_str());
}

// The trailing blank matters, because readBatInfos puts the version text directly behind this one.
// Values outside 0 to 2 give the ERROR text.
const char* batteryTypeText(int type)
{
    switch (type)
    {
    case 0:
        return "Type <Unknown> ";
    case 1:
        return "Type <18V> ";
    case 2:
        return "Type <36V> ";
    default:
        return "Type <ERROR> ";
    }
}

const char* batteryVersionText(int version)
{
    switch (version)
    {
    case 0:
        return "Version <0> ";
    case 1:
        return "Version <1> ";
    case 2:
        return "Version <2> ";
    default:
        return "Version <ERROR> ";
    }
}
} // namespace

// Turns letters into services by their distance from 'A': "A" is value 0 and "L" is value 11. The
// loop walks the alphabet and not the text, so the list comes out in enum order, a repeated letter
// counts once, and lower case or other characters are ignored. For example "CAC" gives the values
// 0 and 2, and an empty text gives an empty list.
std::list<Enum_BTMaintenanceService>
BatteryToolYarvDeviceManager::maintenanceServices(const std::string& letters)
{
    std::list<Enum_BTMaintenanceService> services;
    for (char letter = 'A'; letter <= 'L'; ++letter)
    {
        if (letters.find(letter) != std::string::npos)
        {
            services.push_back(static_cast<Enum_BTMaintenanceService>(letter - 'A'));
        }
    }
    return services;
}

// Looks the first word up in a table of handlers and runs the match on the connected session under
// the manager lock. Five words stay outside the table because their checks differ. The result
// tells whether the word is a command of this method, not whether it worked: a missing tool, a
// wrong count or a tool error still returns true, with the reason in the answer. The caller must
// pass at least the command word, since the first element is read without a check.
bool BatteryToolYarvDeviceManager::toolCommand(const std::vector<std::string>& arguments, std::string& answer)
{
    using Session = BatteryToolManagerYarvSession;
    // One row of the table: the handler and the argument count that must hold before it runs.
    struct Command
    {
        // Argument count (command word included) checked before the session; 0 for none.
        size_t count;
        // Gets the session by reference, so the dispatch below has to rule out a null session
        // first. Handlers that go through the manager's own operations ignore the parameter.
        std::function<std::string(Session&)> run;
    };
    const size_t count = arguments.size();
    // Stays empty when the word comes alone. Commands with a count of 0 can therefore still take
    // an optional argument, as enterMaintenanceMode does.
    const std::string argument = count > 1 ? arguments[1] : std::string();
    // Built anew on each call because handlers capture this object and the local argument by
    // reference. That is sound as long as a handler runs before this method returns, so the table
    // must not become static or outlive the call.
    const std::map<std::string, Command> commands = {
        {"statusAfterMotorTuning",
         {0,
          [](Session& session)
          {
              std::string text;
              if (session.getStatusAfterMotorTuning(text) != 0)
              {
                  // The explicit std::string is needed: a lambda without a declared return type
                  // must return the same type everywhere, and the other return is a std::string.
                  return std::string("Status After Motor Tuning returns error !");
              }
              return "Status After Motor Tuning returns: " + text;
          }}},
        {"readTransducerTorque",
         {0,
          [](Session& session)
          {
              unsigned int raw = 0, zeroPoint = 0;
              if (session.readTransducerTorque(raw, zeroPoint) != 0)
              {
                  return std::string("Read Transducter Torque RAW and Zero Point returns error !");
              }
              return "Read Transducter Torque RAW and Zero Point returns: " + std::to_string(raw) + "and  " +
                     std::to_string(zeroPoint) + " ";
          }}},
        {"flushResult",
         {0,
          [this](Session& session)
          {
              OctetData data;
              // This read answers true on success, unlike the neighbouring calls, where 0 means
              // success. The size test protects the two bytes read below.
              if (!session.readAlpReference("ResultCount", data, 0, 0) || data.getSize() < 2)
              {
                  return std::string("Read ResultCount returns error !");
              }
              const uint8_t* bytes = data.getData();
              // The count arrives low byte first: the bytes 0x2C and 0x01 give 0x012C, which is
              // 300 results.
              const uint16_t results = static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
              // The tool keeps its results while the mutex of results and curves is held.
              int mutex = 0;
              getToolMutex(mutex);
              // Sets the two flush bits on top of what was read, and the line after the flush
              // takes them off again. A mutex read as 1 is written as 7 for the flush and as 1
              // afterwards.
              setToolMutex(mutex | kToolMutexFlush);
              const std::string text = session.flushAllResult(results) == 0
                                           ? "Flush All Result done !"
                                           : "Flush All Result returns error !";
              // Runs after a failed flush as well, so the tool does not go on holding its results
              // and curves because of this command. The text is therefore built first and returned
              // last.
              setToolMutex(mutex & ~kToolMutexFlush);
              return text;
          }}},
        {"readToolLock",
         {0,
          [](Session& session)
          {
              ToolLocksBT locks;
              if (session.readToolLock(locks) != 0)
              {
                  return std::string("Read ToolLock returns error !");
              }
              return "Read ToolLock returns : nb tool locks : " + std::to_string(locks.getNbLocks());
          }}},
        {"readToolMutex",
         {0,
          [](Session& session)
          {
              int flags = 0;
              if (session.getToolMutex(flags) != 0)
              {
                  return std::string("Read ToolMutex returns error !");
              }
              std::string text = "Read ToolMutex returns : \n ";
              // The bits are tested one by one, so several lines can appear: flags of 5 list
              // TOOLMUTEX_PG and TOOLMUTEX_CURVE. The "no TOOLMUTEX" line needs a value of exactly
              // 0; a value of 8 would leave just the heading.
              if (flags & 1)
              {
                  text += " - TOOLMUTEX_PG \n ";
              }
              if (flags & 2)
              {
                  text += " - TOOLMUTEX_RESULT \n ";
              }
              if (flags & 4)
              {
                  text += " - TOOLMUTEX_CURVE \n ";
              }
              if (flags == 0)
              {
                  text += " - no TOOLMUTEX detected \n ";
              }
              return text;
          }}},
        {"readSelectedPset",
         {0,
          [](Session& session)
          {
              PSetSelectBT selection;
              if (session.readSelectedPset(selection) != 0)
              {
                  return std::string("Read SelectedPset returns error !");
              }
              return "Read SelectedPset returns uiId : " + std::to_string(selection.getUiPSetId());
          }}},
        {"selectPSet",
         {2,
          [&](Session& session)
          {
              PSetSelectBT selection;
              selection.setUiPSetId(static_cast<uint32_t>(number(argument)));
              selection.setTSource(1);
              if (session.selectPSet(selection) != 0)
              {
                  return std::string("Select PSet returns error !");
              }
              return "Select PSet returns Done uiId = " + std::to_string(selection.getUiPSetId());
          }}},
        {"selectAP",
         {2,
          [&](Session& session)
          {
              APSelectBT selection;
              selection.setUiAPId(static_cast<uint32_t>(number(argument)));
              if (session.selectAP(selection) != 0)
              {
                  return std::string("Select AP returns error !");
              }
              return "Select AP returns Done uiId = " + std::to_string(selection.getUiAPId());
          }}},
        {"getAPList",
         {0,
          [](Session& session)
          {
              APListBT list;
              session.getAPList(list);
              std::string text = "AP list size : " + std::to_string(list.getNbAps()) + "\n";
              // The walk ends at the null element and not at the count printed above, so an empty
              // list gives the size line alone.
              for (APListBT::Iterator it = list.getItsAPListIdsBT(); *it != nullptr; ++it)
              {
                  text += "AP " + std::to_string((*it)->getUiAPId()) +
                          " GUID = " + (*it)->getItsUniqueIdentifier()->getUUIDString() + "\n";
              }
              return text;
          }}},
        {"getPSetList",
         {0,
          [](Session& session)
          {
              PSetListBT list;
              session.getPSetList(list);
              std::string text = "PSet list size : " + std::to_string(list.getNbPSets()) + "\n";
              // Ends at the null element like the AP walk, with the date version added to each
              // line.
              for (PSetListBT::Iterator it = list.getItsPSetListIdsBT(); *it != nullptr; ++it)
              {
                  text += "PSet " + std::to_string((*it)->getUiPSetId()) +
                          " GUID = " + (*it)->getItsUniqueIdentifier()->getUUIDString() +
                          " DateVersion = " + (*it)->getTDate()->format(0) + "\n";
              }
              return text;
          }}},
        {"deletePset",
         {2,
          [&](Session& session)
          {
              if (session.deletePSet(static_cast<uint16_t>(number(argument))) != 0)
              {
                  return std::string("Delete PSet return error !");
              }
              return "PSet " + argument + " deleted";
          }}},
        {"deleteAP",
         {2,
          [&](Session& session)
          {
              if (session.deleteAP(static_cast<uint16_t>(number(argument))) != 0)
              {
                  return std::string("Delete AP return error !");
              }
              return "AP " + argument + " deleted";
          }}},
        {"readBatInfos",
         {0,
          [](Session& session)
          {
              // Type and version start at 3, a value both text helpers show as ERROR, so a value
              // the session leaves untouched is not mistaken for the real 0. With 1, 2, 80 and 95
              // the answer ends in "Type <18V> Version <2> SOC <80> SOH <95> ".
              int type = 3, version = 3, stateOfCharge = 0, stateOfHealth = 0;
              if (session.readBatteryInfos(type, version, stateOfCharge, stateOfHealth) != 0)
              {
                  return std::string("Read battery infos returns error !");
              }
              return std::string("Read battery infos returns ") + batteryTypeText(type) +
                     batteryVersionText(version) + "SOC <" + std::to_string(stateOfCharge) + "> " + "SOH <" +
                     std::to_string(stateOfHealth) + "> ";
          }}},
        {"readBatSerial",
         {0,
          [](Session& session)
          {
              std::string serial;
              if (session.readBatterySerialNumber(serial) != 0)
              {
                  return std::string("Read battery serial returns error !");
              }
              return "Read battery serial number returns " + serial;
          }}},
        {"enterMaintenanceMode",
         {0,
          [&](Session&)
          {
              // The argument is a string of service letters, so "AC" asks for the values 0 and 2,
              // and no argument asks for an empty list. The two flags choose the legacy sequence
              // with live results, without marking the tool as remotely controlled.
              return enterMaintenanceMode(maintenanceServices(argument), true, false) == 0
                         ? "Enter in maintenance mode"
                         : "Error during enter in maintenance mode !";
          }}},
        {"exitMaintenanceMode",
         {0,
          [this](Session&) {
              return exitMaintenanceMode() == 0 ? "Exit maintenance mode"
                                                : "Error during exit maintenance mode !";
          }}},
        {"selectPSetInCalibMode",
         {2,
          [&](Session&)
          {
              const int id = number(argument);
              // Goes through the manager and not the session, because the manager also stops and
              // restarts the waiting for results around the load.
              if (LoadPsetInCalibrationMode(static_cast<uint32_t>(id)) != 0)
              {
                  return std::string("Load Pset In Calibration Mode  returns error !");
              }
              return "Load Pset In Calibration Mode returns Done uiId = " + std::to_string(id);
          }}},
        {"setWirelessMode",
         {2,
          [&](Session&)
          {
              // On means standalone, sent as 1. Every text that isOn does not accept selects
              // wireless mode, sent as 0.
              const bool standalone = isOn(argument);
              if (setWirelessMode(standalone ? 1 : 0) != 0)
              {
                  return "setWirelessMode returns error";
              }
              return standalone ? "Standalone Mode enabled" : "Wireless Mode enabled (default value)";
          }}},
        {"getWirelessMode",
         {0,
          [this](Session&)
          {
              bool standalone = false;
              if (getWirelessMode(standalone) != 0)
              {
                  return "getWirelessMode returns error";
              }
              return standalone ? "Standalone Mode" : "Wireless Mode";
          }}},
        {"setToolProtection",
         {0,
          [this](Session&) {
              return setToolProtection() == 0 ? "Set Tool Protection OK !" : "Error in Set Tool Protection !";
          }}},
        {"readToolProtection",
         {0,
          [](Session& session)
          {
              // Any code other than 0 is shown as "NOT found", so this answer does not separate an
              // unprotected tool from a check that failed.
              return session.checkToolProtection() == 0 ? "Read Tool Protection : protection found"
                                                        : "Read Tool Protection : protection NOT found";
          }}},
    };
    const auto found = commands.find(arguments[0]);
    const std::string& command = arguments[0];
    const bool listGuid = command == "getListGUID" || command == "setListGUID";
    // The words handled apart from the table have to be listed here, or they would be turned down
    // as unknown. On false the answer is left as the caller passed it.
    if (found == commands.end() && !listGuid && command != "readTraces" && command != "declareUWBTracker" &&
        command != "setEndurancyMode")
    {
        return false;
    }
    if (command == "setEndurancyMode")
    {
        // Needs no tool: without one the legacy mode cannot be switched and the answer says so.
        bEnduranceMode = isOn(argument);
        // activateLegacyMode takes the manager lock itself, so this branch can run before the lock
        // below. The flag above keeps the requested value even when the switch fails.
        answer = activateLegacyMode(bEnduranceMode) == 0 ? "Activate endurancy mode"
                                                         : "Error during activation of endurancy mode !";
        return true;
    }
    // Held until return, so the session pointer read next is used under the same lock. Handlers
    // such as flushResult call manager operations that lock the guard again on this thread, so the
    // guard has to allow re-entry.
    ScopeOMProtected lock(managerGuard());
    lock.lock();
    Session* const session = itsBatteryToolManagerYarvSession;
    if (command == "readTraces")
    {
        if (session == nullptr)
        {
            answer = std::string(kNoTool) + "\n";
        }
        else if (session->readTraces(&answer) != 0)
        {
            // Appended and not assigned, so text the session already put into the answer before
            // failing is kept.
            answer += "readTraces returned error\n";
        }
        return true;
    }
    if (listGuid || command == "declareUWBTracker")
    {
        // These look for the tool before the count.
        if (session == nullptr)
        {
            answer = kNoTool;
            return true;
        }
        // The command word is counted: setListGUID needs the word, a type and a GUID, while the
        // other two need the word and one value. listGuidCommand indexes the arguments without
        // checking, so it relies on this test.
        if (count != (command == "setListGUID" ? 3u : 2u))
        {
            answer = kBadCount;
            return true;
        }
        // The tracker flag is read as a number here, not through isOn: "1" or "2" declares the
        // tracker, and a word reads as 0.
        answer = command == "declareUWBTracker" ? declareUwbTracker(*session, number(argument) != 0)
                                                : listGuidCommand(command == "setListGUID", arguments);
        return true;
    }
    // The iterator is valid here, because every word outside the table has already returned.
    const Command& entry = found->second;
    // The count is tested before the session, so selectPSet without an id answers "Bad number of
    // parameters" even when no tool is connected.
    if (entry.count != 0 && count != entry.count)
    {
        answer = kBadCount;
        return true;
    }
    answer = session == nullptr ? std::string(kNoTool) : entry.run(*session);
    return true;
}

// The parameter is written as the text "true" or "false", and the answer repeats what was asked
// for.
std::string BatteryToolYarvDeviceManager::declareUwbTracker(BatteryToolManagerYarvSession& session,
                                                            bool declared)
{
    // The write's result is not looked at.
    session.writeToolParameter(kUwbTrackerParameter, declared ? "true" : "false");
    return declared ? "UWB Tracker declared" : "UWB Tracker not declared";
}

// Picks the manager operation for a list by its type number and calls it through a member pointer.
// Those operations lock again and check the session themselves, and their non-zero codes all
// become "Command Error".
std::string BatteryToolYarvDeviceManager::listGuidCommand(bool set, const std::vector<std::string>& arguments)
{
    using Access = int (BatteryToolYarvDeviceManager::*)(UniqueIdentifier&);
    // The position is the type number typed by the user: 0 for AP, 1 for PSet, 2 for RA and 3 for
    // local programs. Both tables must keep the same order, or a type would read one list and
    // write another.
    static const Access reads[] = {
        &BatteryToolYarvDeviceManager::getAPListGUID, &BatteryToolYarvDeviceManager::getPSetListGUID,
        &BatteryToolYarvDeviceManager::getRAListGUID, &BatteryToolYarvDeviceManager::getLocalProgramListGUID};
    static const Access writes[] = {
        &BatteryToolYarvDeviceManager::setAPListGUID, &BatteryToolYarvDeviceManager::setPSetListGUID,
        &BatteryToolYarvDeviceManager::setRAListGUID, &BatteryToolYarvDeviceManager::setLocalProgramListGUID};
    const int type = number(arguments[1]);
    // Keeps the index inside the four-entry tables, so a new list type needs a new bound as well
    // as two new entries. A type that is not a number reads as 0 and means the AP list.
    if (type < 0 || type > 3)
    {
        return "Unknown type";
    }
    UniqueIdentifier guid;
    if (set)
    {
        guid.setFromHexString(arguments[2]);
        return (this->*writes[type])(guid) == 0 ? "Command Success" : "Command Error";
    }
    if ((this->*reads[type])(guid) != 0)
    {
        return "Command Error";
    }
    return guid.getUUIDString();
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
