#pragma once

#include "IODeviceHMIConfig.h"
#include "LogicalBit.h"
#include "SerializableCompatiblePersistentItem.h"
#include "VarOutput.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CheckReport;
class Directory;
class File;
class IODeviceConfigureMsg;

// The configuration of one IO device: its number and type, the logical inputs and
// outputs that map the device's physical bits to IO events (keyed by bit number), its
// variable outputs (keyed by element position) and, optionally, its HMI. It owns all
// of them. The add operations replace an entry of the same key; reading a document
// adds without replacing, so a document with two bits of one number gives two
// entries. Lookups by key take the first entry of the key. Data only, no lock.
class IODeviceConfig : public SerializableCompatiblePersistentItem
{
public:
    static constexpr std::int32_t IO_DEVICE_UNAFFECTED = 0;
    static constexpr std::int32_t IO_DEVICE_SOCKET_TRAY = 129;

    using InputMap = std::multimap<std::int32_t, std::unique_ptr<LogicalInput>>;
    using OutputMap = std::multimap<std::int32_t, std::unique_ptr<LogicalOutput>>;
    using VarOutputMap = std::multimap<std::int32_t, std::unique_ptr<VarOutput>>;
    using EventList = std::vector<std::unique_ptr<IOEvent>>;

    IODeviceConfig() = default;
    // Type 129 is logged (a socket tray has its own class) and kept.
    IODeviceConfig(std::uint8_t devNo, const std::int32_t& type);
    IODeviceConfig(const IODeviceConfig& other);
    // A deep copy of the logical IO and variable outputs; the HMI is not copied and
    // the configuration directory stays the target's.
    IODeviceConfig& operator=(const IODeviceConfig& other);
    ~IODeviceConfig() override;

    // The name under which the configuration is persisted and looked up.
    std::string getClassName() const override { return "IOParameter"; }
    void resetAttributes() override { cleanUpRelations(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    bool unserializeFillMap(const std::string& roleName, Serializable* object) override;

    // Entries compared key by key in order; the configuration directory takes no part.
    bool operator==(const IODeviceConfig& other) const;
    bool operator!=(const IODeviceConfig& other) const { return !(*this == other); }

    // Hook of the device kinds, called last by the equality.
    virtual bool isEqualSpecific(const IODeviceConfig&) const { return true; }
    // The file-system manager's configuration directory, or null (logged).
    virtual Directory* getCfgDirectory();
    // Hook of the device kinds; reads nothing.
    virtual bool isSpecificValid(int, int, int) const { return true; }
    // The device's file "IODeviceConfig_<number>" in the configuration directory, or null.
    virtual File* getOrNewItsFile();
    virtual std::int32_t getDeviceType() const { return tType; }
    virtual bool isInputEventLinked(const std::int32_t& event, std::int32_t unit, std::int32_t spindle) const;
    virtual bool isOutputEventLinked(const std::int32_t& event, std::int32_t unit,
                                     std::int32_t spindle) const;
    // A configure message for the device with its sixteen items 0; the caller owns it.
    virtual IODeviceConfigureMsg* newConfigureMsg() const;
    virtual IODeviceConfigureMsg* newDefaultConfigureMsg() const;
    // Destroys the logical IO, the variable outputs and the HMI; the number, type and
    // directory stay.
    virtual void cleanUpRelations();

    // Files.
    void initCfgDirectory() { itsCfgDirectory = getCfgDirectory(); }
    // Stores the configuration into its file, replacing the file whole. 0 on success;
    // -1 without a directory or a file, the negative code of Store, or -4 when the
    // file cannot be written.
    int writeConfigIntoFile();
    // Replaces the configuration by its file's content; the file object then goes to
    // the given directory. 0 on success; on failure (-1 the file cannot be read, else
    // the negative code of Load) the configuration is left as it was.
    int loadConfigFromFile(Directory* directory);
    // Erases the device's file from the folder.
    void eraseConfigFile();

    // The LED bits that the outputs with events drive: bit 2 is 0x01, bit 3 is 0x20;
    // an output with events on another bit is logged and adds nothing.
    int getBitFieldForLedActivated() const;
    // True when a logical input is filed for the bit of this physical device (address
    // and type of the device that every logical bit names).
    virtual bool hasInputBoundTo(std::uint32_t device, std::uint32_t deviceType, std::uint32_t bit) const;

    // Relations.
    const InputMap& getItsLogicalInput() const { return itsLogicalInput; }
    const OutputMap& getItsLogicalOutput() const { return itsLogicalOutput; }
    const VarOutputMap& getItsVarOutput() const { return itsVarOutput; }
    LogicalInput* getItsLogicalInput(std::int32_t bit) const;
    LogicalOutput* getItsLogicalOutput(std::int32_t bit) const;
    VarOutput* getItsVarOutput(std::int32_t position) const;
    int getNbItsLogicalInput() const { return static_cast<int>(itsLogicalInput.size()); }
    int getNbItsLogicalOutput() const { return static_cast<int>(itsLogicalOutput.size()); }
    // A copy filed under the bit's number, replacing every entry of that number.
    bool addItsLogicalInput(const LogicalBit& bit);
    bool addItsLogicalOutput(const LogicalOutput& bit);
    void addItsVarOutput(const VarOutput& output);
    VarOutput* newItsVarOutput(std::int32_t position, const std::int32_t& dataId);
    // The first object of the key leaves the map and is the caller's; null when none.
    LogicalInput* removeItsLogicalInput(std::int32_t bit);
    LogicalOutput* removeItsLogicalOutput(std::int32_t bit);
    VarOutput* removeItsVarOutput(std::int32_t position);
    // Destroys the first object of the key; nothing happens when none is filed.
    void deleteItsLogicalInput(std::int32_t bit);
    void deleteItsLogicalOutput(std::int32_t bit);
    // Destroys that very variable output, wherever it is filed; one the configuration
    // does not hold is left alone.
    void deleteItsVarOutput(VarOutput* output);
    // The map is emptied; the objects are the caller's again.
    void clearItsLogicalInput();
    void clearItsLogicalOutput();
    void clearItsVarOutput();

    // The first object, in key order, whose own bit number is the bit; null when none.
    LogicalInput* getLogicalInputByBit(std::int32_t bit) const;
    LogicalOutput* getLogicalOutputByBit(std::int32_t bit) const;
    bool isLogicalInputUsed(std::int32_t key) const;
    // A variable output filed there, or a logical output there with events.
    bool isOutputUsed(std::int32_t position, bool variable) const;

    // HMI.
    IODeviceHMIConfig* getItsIODeviceHMIConfig() const { return itsIODeviceHMIConfig.get(); }
    // Takes the configuration over; the one held before is not destroyed.
    void setItsIODeviceHMIConfig(IODeviceHMIConfig* config);
    void setIODeviceHMIConfigPresent(bool present);
    // True without an HMI.
    bool hasInputAt(std::uint32_t position) const;
    bool updateIOPhysicalElement(const IOPhysicalElement& element);
    // Types 132 and 138 pair the input bits 2p-1 and 2p on position p.
    std::uint32_t getHMIPosition(std::uint32_t number, bool input) const;

    // Queries by physical bit, logged when no bit matches.
    const EventList& getInputEventList(std::int32_t bit) const;
    const EventList& getOutputEventList(std::int32_t bit) const;
    std::int32_t getInputOperation(std::int32_t bit) const;
    std::int32_t getOutputOperation(std::int32_t bit) const;

    // One CheckMsg_Accessory per incoherence between the logical bits and the HMI
    // elements of positions 1 to n (kind 19 an input bit, 20 an output position).
    bool checkHMIConfig(CheckReport& report, std::uint32_t n) const;
    std::vector<std::uint32_t> getIncoherentPositions(std::uint32_t n) const;
    std::vector<std::uint32_t> getPositionsWithoutInput(std::uint32_t mask, std::uint32_t count) const;

    std::int32_t getTType() const { return tType; }
    void setTType(std::int32_t v) { tType = v; }
    std::uint8_t getUcDevNo() const { return ucDevNo; }
    void setUcDevNo(std::uint8_t v) { ucDevNo = v; }
    Directory* getItsCfgDirectory() const { return itsCfgDirectory; }
    void setItsCfgDirectory(Directory* directory) { itsCfgDirectory = directory; }

    static bool isValidDeviceType(std::int32_t type);

protected:
    // An empty configuration of the same kind, to load a file into.
    virtual std::unique_ptr<IODeviceConfig> newEmptyOfSameKind() const;
    // Takes every attribute and relation of a configuration of the same kind; the
    // configuration directory stays.
    virtual void takeContentOf(IODeviceConfig& loaded);

private:
    std::int32_t tType = IO_DEVICE_UNAFFECTED;
    std::uint8_t ucDevNo = 0;
    Directory* itsCfgDirectory = nullptr;
    std::unique_ptr<IODeviceHMIConfig> itsIODeviceHMIConfig;
    InputMap itsLogicalInput;
    OutputMap itsLogicalOutput;
    VarOutputMap itsVarOutput;
};
