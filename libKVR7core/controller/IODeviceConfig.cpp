/*
 * Holds the configuration of one I/O device: its type and number, its logical inputs, logical
 * outputs and variable outputs filed by number, and an optional HMI record of physical elements.
 * The maps own their objects, and the getters hand out plain pointers that die with them.
 * checkHMIConfig sets the used inputs and outputs against the physical elements, and
 * getIncoherentPositions turns its report into positions. Writing and reading meet through shared
 * role names. loadConfigFromFile reads into a separate object first, so a failed load leaves the
 * present content alone.
 */
#include "IODeviceConfig.h"

#include "CheckReport.h"
#include "Directory.h"
#include "File.h"
#include "FileReplacement.h"
#include "IFileSystemManagerForITM.h"
#include "IODeviceStackMsg.h"
#include "MarkUpPSBuffer.h"
#include "OwnedEntries.h"
#include "Serializer.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace
{

const char* const kSource = "IODeviceConfig";

// The object of the first entry of the key, or null.
template <class Map> auto firstOf(const Map& map, std::int32_t key) -> decltype(map.begin()->second.get())
{
    auto found = map.find(key);
    return found == map.end() ? nullptr : found->second.get();
}

// The first object, in key order, whose own bit number is the bit.
template <class Map> auto byBit(const Map& map, std::int32_t bit) -> decltype(map.begin()->second.get())
{
    for (const auto& entry : map)
    {
        // Compares the number the object carries, not the key it is filed under. An entry whose
        // two numbers differ is found here by the first and in firstOf by the second.
        if (entry.second->getIBitInPhysicalDevice() == bit)
            return entry.second.get();
    }
    return nullptr;
}

// Takes the first object of the key out of the map; the caller owns it.
template <class Map> auto takeFirst(Map& map, std::int32_t key) -> decltype(map.begin()->second.release())
{
    auto found = map.find(key);
    if (found == map.end())
        return nullptr;
    // Released before the erase, which would otherwise destroy the object. Only this entry goes: a
    // second one of the same number stays in the map and can be found by the next lookup.
    auto* object = found->second.release();
    map.erase(found);
    return object;
}

// Same keys in the same order, the objects under them equal pairwise.
template <class Map> bool sameEntries(const Map& one, const Map& other)
{
    // The std::equal below is given no end for the second range, so the sizes must be known to
    // match first.
    if (one.size() != other.size())
        return false;
    return std::equal(one.begin(), one.end(), other.begin(),
                      [](const auto& a, const auto& b)
                      { return a.first == b.first && *a.second == *b.second; });
}

// Lists the objects in key order for the serializer. The map keeps ownership, so the pointers are
// good only while the entries last.
template <class Map> std::vector<Serializable*> objectsOf(const Map& map)
{
    std::vector<Serializable*> objects;
    objects.reserve(map.size());
    for (const auto& entry : map)
        objects.push_back(entry.second.get());
    return objects;
}

const IODeviceConfig::EventList& noEvents()
{
    // Static, so that the event list getters can return a reference that stays valid when no input
    // or output was found.
    static const IODeviceConfig::EventList empty;
    return empty;
}

} // namespace

IODeviceConfig::IODeviceConfig(std::uint8_t devNo, const std::int32_t& type) : tType(type), ucDevNo(devNo)
{
    // The type is only reported, not refused: the object is still built with it.
    if (type == IO_DEVICE_SOCKET_TRAY)
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "IODeviceConfig",
                    "a socket tray instance should be instanced by the SocketTray class !");
}

IODeviceConfig::IODeviceConfig(const IODeviceConfig& other) : IODeviceConfig()
{
    *this = other;
}

IODeviceConfig::~IODeviceConfig()
{
    // Not the virtual one: a derived part is gone already.
    IODeviceConfig::cleanUpRelations();
}

IODeviceConfig& IODeviceConfig::operator=(const IODeviceConfig& other)
{
    // Without this test cleanUpRelations would empty the source before its entries are copied.
    if (this == &other)
        return *this;
    cleanUpRelations();
    tType = other.tType;
    ucDevNo = other.ucDevNo;
    // Entry by entry, so that the entries of a number read twice are all kept.
    for (const auto& input : other.itsLogicalInput)
    {
        auto copy = std::make_unique<LogicalInput>(input.first);
        *copy = *input.second;
        itsLogicalInput.emplace(input.first, std::move(copy));
    }
    for (const auto& output : other.itsLogicalOutput)
        itsLogicalOutput.emplace(output.first, std::make_unique<LogicalOutput>(*output.second));
    for (const auto& output : other.itsVarOutput)
        itsVarOutput.emplace(output.first, std::make_unique<VarOutput>(*output.second));
    return *this;
}

bool IODeviceConfig::operator==(const IODeviceConfig& other) const
{
    if (!sameEntries(itsLogicalInput, other.itsLogicalInput) ||
        !sameEntries(itsLogicalOutput, other.itsLogicalOutput) ||
        !sameEntries(itsVarOutput, other.itsVarOutput))
        return false;
    // The HMI records match when both are absent or both are present and equal. The null
    // comparison comes first, so that neither pointer is dereferenced unless both are set.
    const IODeviceHMIConfig* hmi = itsIODeviceHMIConfig.get();
    const IODeviceHMIConfig* otherHmi = other.itsIODeviceHMIConfig.get();
    if ((hmi == nullptr) != (otherHmi == nullptr) || (hmi != nullptr && *hmi != *otherHmi))
        return false;
    return tType == other.tType && ucDevNo == other.ucDevNo && isEqualSpecific(other);
}

// Destroys the entries and the HMI record, so pointers taken earlier from the getters must not be
// used afterwards. The type and device number stay as they are.
void IODeviceConfig::cleanUpRelations()
{
    itsLogicalOutput.clear();
    itsLogicalInput.clear();
    itsVarOutput.clear();
    itsIODeviceHMIConfig.reset();
}

// Replaces whatever is filed under the bit's number, duplicates included. Only the LogicalBit part
// of the new input is assigned. Key and copy are taken before the erase because the argument may
// be the very object being replaced: addItsLogicalInput(*getItsLogicalInput(4)) reads input 4
// before it is destroyed.
bool IODeviceConfig::addItsLogicalInput(const LogicalBit& bit)
{
    const std::int32_t key = bit.getIBitInPhysicalDevice();
    auto input = std::make_unique<LogicalInput>(key);
    static_cast<LogicalBit&>(*input) = bit;
    itsLogicalInput.erase(key);
    itsLogicalInput.emplace(key, std::move(input));
    return true;
}

bool IODeviceConfig::addItsLogicalOutput(const LogicalOutput& bit)
{
    const std::int32_t key = bit.getIBitInPhysicalDevice();
    auto output = std::make_unique<LogicalOutput>(bit);
    // The copy already exists here, so it does not matter if the argument refers to an entry that
    // this destroys.
    itsLogicalOutput.erase(key);
    itsLogicalOutput.emplace(key, std::move(output));
    return true;
}

void IODeviceConfig::addItsVarOutput(const VarOutput& output)
{
    auto copy = std::make_unique<VarOutput>(output);
    const std::int32_t key = copy->getIElementPosition();
    itsVarOutput.erase(key);
    itsVarOutput.emplace(key, std::move(copy));
}

// Any variable output already at the position is destroyed first. The map owns the new one, so the
// caller must not delete the pointer returned.
VarOutput* IODeviceConfig::newItsVarOutput(std::int32_t position, const std::int32_t& dataId)
{
    const std::int32_t behaviour = 0;
    itsVarOutput.erase(position);
    return itsVarOutput.emplace(position, std::make_unique<VarOutput>(position, dataId, 0, 0.0, behaviour))
        ->second.get();
}

LogicalInput* IODeviceConfig::getItsLogicalInput(std::int32_t bit) const
{
    return firstOf(itsLogicalInput, bit);
}

LogicalOutput* IODeviceConfig::getItsLogicalOutput(std::int32_t bit) const
{
    return firstOf(itsLogicalOutput, bit);
}

VarOutput* IODeviceConfig::getItsVarOutput(std::int32_t position) const
{
    return firstOf(itsVarOutput, position);
}

// Ownership passes to the caller, who has to delete the object. Null means that nothing was filed
// under the number.
LogicalInput* IODeviceConfig::removeItsLogicalInput(std::int32_t bit)
{
    return takeFirst(itsLogicalInput, bit);
}

LogicalOutput* IODeviceConfig::removeItsLogicalOutput(std::int32_t bit)
{
    return takeFirst(itsLogicalOutput, bit);
}

VarOutput* IODeviceConfig::removeItsVarOutput(std::int32_t position)
{
    return takeFirst(itsVarOutput, position);
}

void IODeviceConfig::deleteItsLogicalInput(std::int32_t bit)
{
    // An unknown number gives null here, and deleting null does nothing.
    delete takeFirst(itsLogicalInput, bit);
}

void IODeviceConfig::deleteItsLogicalOutput(std::int32_t bit)
{
    delete takeFirst(itsLogicalOutput, bit);
}

void IODeviceConfig::deleteItsVarOutput(VarOutput* output)
{
    removeEntryHolding(itsVarOutput, output, true);
}

void IODeviceConfig::clearItsLogicalInput()
{
    releaseAllEntries(itsLogicalInput);
}

void IODeviceConfig::clearItsLogicalOutput()
{
    releaseAllEntries(itsLogicalOutput);
}

void IODeviceConfig::clearItsVarOutput()
{
    releaseAllEntries(itsVarOutput);
}

LogicalInput* IODeviceConfig::getLogicalInputByBit(std::int32_t bit) const
{
    return byBit(itsLogicalInput, bit);
}

LogicalOutput* IODeviceConfig::getLogicalOutputByBit(std::int32_t bit) const
{
    return byBit(itsLogicalOutput, bit);
}

// An input that is filed but has no event counts as unused.
bool IODeviceConfig::isLogicalInputUsed(std::int32_t key) const
{
    const LogicalInput* input = getItsLogicalInput(key);
    return input != nullptr && input->hasItsIOEvent();
}

// A variable output is used as soon as it is filed, while a logical output also needs an event.
bool IODeviceConfig::isOutputUsed(std::int32_t position, bool variable) const
{
    if (variable)
        return getItsVarOutput(position) != nullptr;
    const LogicalOutput* output = getItsLogicalOutput(position);
    return output != nullptr && output->hasItsIOEvent();
}

bool IODeviceConfig::isInputEventLinked(const std::int32_t& event, std::int32_t unit,
                                        std::int32_t spindle) const
{
    for (const auto& input : itsLogicalInput)
    {
        if (input.second->isEventLinked(event, unit, spindle))
            return true;
    }
    return false;
}

bool IODeviceConfig::isOutputEventLinked(const std::int32_t& event, std::int32_t unit,
                                         std::int32_t spindle) const
{
    for (const auto& output : itsLogicalOutput)
    {
        if (output.second->isEventLinked(event, unit, spindle))
            return true;
    }
    return false;
}

bool IODeviceConfig::hasInputBoundTo(std::uint32_t device, std::uint32_t deviceType, std::uint32_t bit) const
{
    // Bits above INT32_MAX are refused before the cast below, which would turn them into negative
    // keys: 0xFFFFFFFF would look up -1.
    if (device != LogicalBit::PHYSICAL_DEVICE_ADDRESS || deviceType != LogicalBit::PHYSICAL_DEVICE_TYPE ||
        bit > static_cast<std::uint32_t>(INT32_MAX))
        return false;
    return getItsLogicalInput(static_cast<std::int32_t>(bit)) != nullptr;
}

// The object given becomes owned here, so it must come from new and must not be deleted by the
// caller. Null leaves the device without an HMI record.
void IODeviceConfig::setItsIODeviceHMIConfig(IODeviceHMIConfig* config)
{
    (void)itsIODeviceHMIConfig.release();
    itsIODeviceHMIConfig.reset(config);
}

void IODeviceConfig::setIODeviceHMIConfigPresent(bool present)
{
    // Asking for a record that is already there keeps it with its elements; a new one is made only
    // when none exists.
    if (!present)
        itsIODeviceHMIConfig.reset();
    else if (!itsIODeviceHMIConfig)
        itsIODeviceHMIConfig = std::make_unique<IODeviceHMIConfig>();
}

bool IODeviceConfig::hasInputAt(std::uint32_t position) const
{
    // Without an HMI record nothing limits the inputs, so every position answers true.
    return !itsIODeviceHMIConfig || itsIODeviceHMIConfig->hasInputAt(position);
}

bool IODeviceConfig::updateIOPhysicalElement(const IOPhysicalElement& element)
{
    // The element is not stored and no HMI record is created for it; false tells the caller so.
    if (!itsIODeviceHMIConfig)
        return false;
    itsIODeviceHMIConfig->updateItsIOPhysicalElement(element);
    return true;
}

std::uint32_t IODeviceConfig::getHMIPosition(std::uint32_t number, bool input) const
{
    // For these two types a pair of inputs shares one position: 5 gives 5 / 2 + 1 = 3 and 6 gives
    // 6 / 2 + 0 = 3. Outputs, and inputs of other types, keep their number.
    if ((tType == 132 || tType == 138) && input)
        return number / 2 + number % 2;
    return number;
}

// The reference belongs to the input found and is good only as long as that input; when none is
// found it is the shared empty list.
const IODeviceConfig::EventList& IODeviceConfig::getInputEventList(std::int32_t bit) const
{
    if (const LogicalInput* input = getLogicalInputByBit(bit))
        return input->getItsIOEvent();
    KVR7_LOG_AT(*this, Loggable::WARNING, kSource, "getInputEventList", " Corresponding event not found");
    return noEvents();
}

const IODeviceConfig::EventList& IODeviceConfig::getOutputEventList(std::int32_t bit) const
{
    if (const LogicalOutput* output = getLogicalOutputByBit(bit))
        return output->getItsIOEvent();
    KVR7_LOG_AT(*this, Loggable::WARNING, kSource, "getOutputEventList", " Corresponding event not found");
    return noEvents();
}

// A missing input also answers 0, so the result alone does not tell it from an input whose
// operation is 0; only the warning does.
std::int32_t IODeviceConfig::getInputOperation(std::int32_t bit) const
{
    if (const LogicalInput* input = getLogicalInputByBit(bit))
        return input->getTOperation();
    KVR7_LOG_AT(*this, Loggable::WARNING, kSource, "getInputOperation", " Corresponding Input not found");
    return 0;
}

std::int32_t IODeviceConfig::getOutputOperation(std::int32_t bit) const
{
    if (const LogicalOutput* output = getLogicalOutputByBit(bit))
        return output->getTOperation();
    KVR7_LOG_AT(*this, Loggable::WARNING, kSource, "getOutputOperation", " Corresponding Input not found");
    return 0;
}

// Outputs without an event are skipped. With outputs 2 and 3 both in use the field is 0x01 | 0x20
// = 0x21. Another number is logged and adds nothing.
int IODeviceConfig::getBitFieldForLedActivated() const
{
    int field = 0;
    for (const auto& output : itsLogicalOutput)
    {
        if (!output.second->hasItsIOEvent())
            continue;
        const std::int32_t bit = output.second->getBit();
        if (bit == 2)
            field |= 0x01;
        else if (bit == 3)
            field |= 0x20;
        else
            KVR7_LOG_AT(*this, Loggable::WARNING, kSource, "getBitFieldForLedActivated",
                        "iBitInPhysicalDevice: " << bit << "  not managed");
    }
    return field;
}

bool IODeviceConfig::checkHMIConfig(CheckReport& report, std::uint32_t n) const
{
    const IODeviceHMIConfig* hmi = itsIODeviceHMIConfig.get();
    if (hmi == nullptr)
        return true;
    // These codes go into the messages, and getIncoherentPositions recognizes an input message by
    // the literal 19, so the two places must change together.
    static const std::int32_t kInput = 19;
    static const std::int32_t kOutput = 20;
    bool coherent = true;
    // Input bits 2p-1 and 2p share position p; positions without an element have
    // nothing to check, so the walk goes over the elements of positions 1 to n.
    for (const auto& entry : hmi->getItsIOPhysicalElement())
    {
        const std::uint32_t p = entry.first;
        const IOPhysicalElement& element = *entry.second;
        // Position 0 has to be left out, because 2p - 1 would wrap to a huge unsigned number.
        if (p == 0 || p > n)
            continue;
        // Position 3 is checked through bits 5 and 6. The 64-bit arithmetic keeps 2p exact for
        // every 32-bit position; a bit beyond INT32_MAX cannot be a key, so its input is not
        // looked up.
        for (const std::uint64_t bit :
             {2 * static_cast<std::uint64_t>(p) - 1, 2 * static_cast<std::uint64_t>(p)})
        {
            const bool odd = bit % 2 == 1;
            if (bit <= static_cast<std::uint64_t>(INT32_MAX) &&
                isLogicalInputUsed(static_cast<std::int32_t>(bit)))
            {
                const std::int32_t type = element.getTElementType();
                // A used input needs an element with an input, and the even bit of a pair also
                // needs element type 2 or 4. With an element of type 1 that has an input at
                // position 3, a used bit 5 passes but a used bit 6 is reported.
                if (!element.hasInput() || (!odd && type != 2 && type != 4))
                {
                    report.addMsg(CheckMsg_Accessory(static_cast<std::uint32_t>(bit), kInput));
                    coherent = false;
                }
            }
            // Outputs are numbered by position rather than by bit, so they are checked once per
            // element, on the odd turn. One message covers the position even when both its logical
            // and its variable output do not fit.
            if (odd && p <= static_cast<std::uint32_t>(INT32_MAX))
            {
                const auto position = static_cast<std::int32_t>(p);
                if ((!element.usesOutput(0) && isOutputUsed(position, false)) ||
                    (!element.usesOutput(1) && isOutputUsed(position, true)))
                {
                    report.addMsg(CheckMsg_Accessory(p, kOutput));
                    coherent = false;
                }
            }
        }
    }
    return coherent;
}

std::vector<std::uint32_t> IODeviceConfig::getIncoherentPositions(std::uint32_t n) const
{
    std::vector<std::uint32_t> positions;
    CheckReport report;
    // Types other than 132 are not checked at all. A true result means that no message was added,
    // so there is nothing to convert.
    if (tType != 132 || checkHMIConfig(report, n))
        return positions;
    for (std::int32_t i = 0; i < report.getMsgCount(); ++i)
    {
        const auto* message = dynamic_cast<const CheckMsg_Accessory*>(report.getMsg(i));
        if (message == nullptr)
            continue;
        // Input messages carry a bit number and output messages a position, hence the different
        // conversion. Inputs 5 and 6 both become position 3, which is listed once, in the order of
        // the report.
        const std::uint32_t p = getHMIPosition(message->getBitNumber(), message->getInformation() == 19);
        if (std::find(positions.begin(), positions.end(), p) == positions.end())
            positions.push_back(p);
    }
    return positions;
}

std::vector<std::uint32_t> IODeviceConfig::getPositionsWithoutInput(std::uint32_t mask,
                                                                    std::uint32_t count) const
{
    std::vector<std::uint32_t> positions;
    if (!itsIODeviceHMIConfig || tType != 132)
        return positions;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        // The remainder keeps the shift below the 32 bits of the mask, since a longer shift is
        // undefined. With a count above 32 the mask is read again from its first bit.
        if ((mask & (1u << (i % 32))) == 0)
            continue;
        // Mask bits 5 and 6 both lead to position 3, so the list is searched before a position is
        // added.
        const std::uint32_t p = getHMIPosition(i, true);
        if (!itsIODeviceHMIConfig->hasInputAt(p) &&
            std::find(positions.begin(), positions.end(), p) == positions.end())
            positions.push_back(p);
    }
    return positions;
}

// The message is allocated here and not kept, so the caller has to dispose of it.
IODeviceConfigureMsg* IODeviceConfig::newConfigureMsg() const
{
    return new IODeviceConfigureMsg(ucDevNo);
}

IODeviceConfigureMsg* IODeviceConfig::newDefaultConfigureMsg() const
{
    return new IODeviceConfigureMsg(ucDevNo);
}

// unserializeAttributes replaces a type that is not listed here. A new device type has to be
// added, or its saved configurations load as IO_DEVICE_UNAFFECTED.
bool IODeviceConfig::isValidDeviceType(std::int32_t type)
{
    static const std::int32_t kValid[] = {0, 1, 2, 3, 129, 132, 133, 134, 138, 139, 141, 142, 143};
    return std::find(std::begin(kValid), std::end(kValid), type) != std::end(kValid);
}

void IODeviceConfig::serializeAttributes(Serializer& s)
{
    // Device number 0 is written for types 2 and 3 only. For another type at number 0, such as
    // 132, neither attribute goes out.
    if (ucDevNo == 0 && tType != 2 && tType != 3)
        return;
    s.writeUInt8(1, "ucDevNo", ucDevNo);
    s.writeInt32(0, "tType", tType);
}

void IODeviceConfig::unserializeAttributes(Serializer& s)
{
    s.readUInt8(1, "ucDevNo", ucDevNo);
    s.readInt32(0, "tType", tType);
    // An unknown type does not stop the reading: 140, for example, is replaced by the default and
    // logged, while the device number stays as read.
    if (!isValidDeviceType(tType))
    {
        tType = IO_DEVICE_UNAFFECTED;
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "unserializeAttributes",
                    " Reading Error param : tType set to default value : IO_DEVICE_UNAFFECTED");
    }
}

// These role names are matched literally in unserializeGetCompositionPointer and
// unserializeFillMap. A name changed here alone would leave the written entries without a match on
// reading.
void IODeviceConfig::serializeRelations(Serializer& s)
{
    s.writeRelationArray("itsLogicalInput", objectsOf(itsLogicalInput));
    s.writeRelationArray("itsLogicalOutput", objectsOf(itsLogicalOutput));
    s.writeRelationArray("itsVarOutput", objectsOf(itsVarOutput));
    s.writeRelation("itsIODeviceHMIConfig", itsIODeviceHMIConfig.get());
}

// Makes the object that a role in the document is read into. Role and class name must both match;
// otherwise the result is null and created is left as it was. The zeros passed to the constructors
// are provisional, as unserializeFillMap files each object by the number it carries at that time.
Serializable* IODeviceConfig::unserializeGetCompositionPointer(const std::string& roleName,
                                                               const std::string& className, int,
                                                               bool& created)
{
    if (roleName == "itsLogicalInput" && className == "LogicalInput")
    {
        created = true;
        return new LogicalInput(0);
    }
    if (roleName == "itsLogicalOutput" && className == "LogicalOutput")
    {
        created = true;
        return new LogicalOutput();
    }
    if (roleName == "itsVarOutput" && className == "VarOutput")
    {
        const std::int32_t dataId = VarOutput::kDefaultDataId;
        const std::int32_t behaviour = 0;
        created = true;
        return new VarOutput(0, dataId, 0, 0.0, behaviour);
    }
    if (roleName == "itsIODeviceHMIConfig" && className == "IODeviceHMIConfig")
    {
        // Attached at once: a second one in a document replaces the first.
        created = false;
        itsIODeviceHMIConfig = std::make_unique<IODeviceHMIConfig>();
        return itsIODeviceHMIConfig.get();
    }
    return nullptr;
}

bool IODeviceConfig::unserializeFillMap(const std::string& roleName, Serializable* object)
{
    // The key is taken from the object itself, so its attributes must have been read before it is
    // filed. A role not known here gives false and leaves the object alone.
    const auto bitOf = [](const LogicalBit& bit) { return bit.getIBitInPhysicalDevice(); };
    if (roleName == "itsLogicalInput")
        fileHandedOver(itsLogicalInput, object, bitOf);
    else if (roleName == "itsLogicalOutput")
        fileHandedOver(itsLogicalOutput, object, bitOf);
    else if (roleName == "itsVarOutput")
        fileHandedOver(itsVarOutput, object,
                       [](const VarOutput& output) { return output.getIElementPosition(); });
    else
        return false;
    return true;
}

std::unique_ptr<IODeviceConfig> IODeviceConfig::newEmptyOfSameKind() const
{
    return std::make_unique<IODeviceConfig>();
}

// The entries change owner without being copied and the former ones are destroyed. Pointers taken
// from the getters before a successful load must therefore not be used after it.
void IODeviceConfig::takeContentOf(IODeviceConfig& loaded)
{
    tType = loaded.tType;
    ucDevNo = loaded.ucDevNo;
    itsLogicalInput = std::move(loaded.itsLogicalInput);
    itsLogicalOutput = std::move(loaded.itsLogicalOutput);
    itsVarOutput = std::move(loaded.itsVarOutput);
    itsIODeviceHMIConfig = std::move(loaded.itsIODeviceHMIConfig);
    // A moved-from container is valid but its content is unspecified, so clearing it is what makes
    // the source surely empty.
    loaded.itsLogicalInput.clear();
    loaded.itsLogicalOutput.clear();
    loaded.itsVarOutput.clear();
}

Directory* IODeviceConfig::getCfgDirectory()
{
    IFileSystemManagerForITM* manager = IFileSystemManagerForITM::GetInstance();
    if (manager != nullptr)
        return manager->getConfigurationDirectory();
    KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "getCfgDirectory",
                "IFileSystemManagerForITM::GetInstance() is NULL");
    return nullptr;
}

File* IODeviceConfig::getOrNewItsFile()
{
    // The directory is not looked up here: itsCfgDirectory must have been set before, as
    // writeConfigIntoFile does.
    if (itsCfgDirectory == nullptr)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "getOrNewItsFile", "itsCfgDirectory is null");
        return nullptr;
    }
    // The device number is part of the name: device 5 uses IODeviceConfig_5, and a change of
    // ucDevNo leads to another file.
    return itsCfgDirectory->getOrNewItsFile("IODeviceConfig_" +
                                            std::to_string(static_cast<unsigned>(ucDevNo)));
}

// Gives 0 when the text was written, -1 without a directory or file object, -4 when the text could
// not be replaced, and otherwise the result of Store.
int IODeviceConfig::writeConfigIntoFile()
{
    itsCfgDirectory = getCfgDirectory();
    if (itsCfgDirectory == nullptr)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "writeConfigIntoFile", "itsCfgDirectory is null");
        return -1;
    }
    File* file = getOrNewItsFile();
    if (file == nullptr)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "writeConfigIntoFile", "no configuration file");
        return -1;
    }
    const std::string name = file->getName();
    MarkUpPSBuffer support("ConfigFile");
    int result = Store(support);
    // The document is completed in memory first and replaces the stored text only if Store gave 0,
    // so a partly built one is not written.
    if (result == 0 && replaceFileText(*itsCfgDirectory, name, support.getBuffer()) != FileReplacement::DONE)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "writeConfigIntoFile", "Error when writing " << name);
        result = -4;
    }
    // Reached on success and failure alike, so the file object is dropped from the directory
    // either way and must not be used after this.
    itsCfgDirectory->deleteItsFile(file);
    return result;
}

// The file comes from itsCfgDirectory; the parameter serves only to drop the file object at the
// end. Gives -1 without a file object or when opening fails, else the result of Load.
int IODeviceConfig::loadConfigFromFile(Directory* directory)
{
    File* file = getOrNewItsFile();
    if (file == nullptr)
        return -1;
    int result = 0;
    std::string text;
    int mode = 0;
    if (!file->open(mode))
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "loadConfigFromFile",
                    "Error when opening " << file->getName());
        result = -1;
    }
    else
    {
        const int size = file->getSize();
        // An empty file leaves the text empty, and the result of Load then decides whether that is
        // an error.
        if (size > 0)
            text = file->readText(size);
        file->close();
    }
    if (result == 0)
    {
        // Read into a configuration of its own, taken over only when the whole file was read.
        MarkUpPSBuffer support("ConfigFile");
        support.setBuffer(text);
        std::unique_ptr<IODeviceConfig> loaded = newEmptyOfSameKind();
        // The present type and number are put in first, so whichever of them Load does not set
        // comes back unchanged through takeContentOf.
        loaded->tType = tType;
        loaded->ucDevNo = ucDevNo;
        result = loaded->Load(support, 0);
        if (result == 0)
            takeContentOf(*loaded);
    }
    // With a null directory the file object stays in the list of itsCfgDirectory.
    if (directory != nullptr)
        directory->deleteItsFile(file);
    return result;
}

void IODeviceConfig::eraseConfigFile()
{
    File* file = getOrNewItsFile();
    if (file == nullptr)
        return;
    file->Erase();
    // itsCfgDirectory cannot be null here, because getOrNewItsFile would have given null and ended
    // the method above.
    itsCfgDirectory->deleteItsFile(file);
}
