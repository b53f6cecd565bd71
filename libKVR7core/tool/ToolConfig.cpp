/*
 * Holds one tool's configuration as plain settings, four embedded parameter objects and three
 * optional parts that it owns: one for the kind of tool, one for geolocation, one for the scanner.
 * The first two sit behind base-class pointers, so copying and comparing switch on the part's type
 * number and then confirm the class with a dynamic cast. Creating a part replaces the one held,
 * which makes pointers obtained earlier unusable. Assignment returns to the defaults before it
 * copies, and reading a document creates parts by class name.
 */
#include "ToolConfig.h"

#include "CheckedEnumeration.h"
#include "RecordDump.h"
#include "ScannerConfig.h"
#include "Serializer.h"
#include "SpindleParameter.h"
#include "ToolConfigBT.h"
#include "ToolConfigCabledTool.h"
#include "ToolConfigLumaspan.h"
#include "ToolConfigOvikWifi.h"
#include "ToolGeoLocPositioning4Speakers.h"
#include "ToolGeoLocTracking.h"

namespace
{
const char* const kFile = "ToolConfig";

// Puts a new default-built part in the holder and destroys the old one. The holder owns the
// object; the returned pointer is for filling it in and dies with the next replacement or delete.
template <class Kind, class Base> Kind* replacePart(std::unique_ptr<Base>& holder)
{
    auto part = std::make_unique<Kind>();
    // Taken before the move, since part holds null afterwards. The old object goes only at the
    // assignment, so it survives if building the new one throws.
    Kind* result = part.get();
    holder = std::move(part);
    return result;
}

// Takes ownership of a part that was built with new. A null part empties the holder.
template <class Part> void attachPart(std::unique_ptr<Part>& holder, Part* part)
{
    // Resetting a unique_ptr to the pointer it already holds would delete the object and keep its
    // address, so attaching the same part again must do nothing.
    if (holder.get() != part)
        holder.reset(part);
}

// Null both for an empty holder and for a part of another class; the result does not tell the two
// apart.
template <class Kind, class Base> Kind* partAs(const std::unique_ptr<Base>& holder)
{
    return dynamic_cast<Kind*>(holder.get());
}

// Both of one kind and equal by that kind's comparison.
template <class Kind, class Base> bool sameKind(const Base& a, const Base& b)
{
    // Casting to pointers gives null on a mismatch, where a reference cast would throw. Both casts
    // must succeed before the objects are compared.
    const auto* left = dynamic_cast<const Kind*>(&a);
    const auto* right = dynamic_cast<const Kind*>(&b);
    return left && right && *left == *right;
}

// Copies the whole derived object, which an assignment through the base type would not do by
// itself. If source is of another class nothing is copied and target keeps the values it was built
// with.
template <class Kind, class Base> void assignKind(Kind& target, const Base& source)
{
    if (const auto* typed = dynamic_cast<const Kind*>(&source))
        target = *typed;
}
} // namespace

ToolConfig::ToolConfig()
{
    setDefaultValues();
}

// Delegates first so that the settings are defined and the holders empty before operator= runs.
// The copy gets parts of its own and shares none with the source.
ToolConfig::ToolConfig(const ToolConfig& other) : ToolConfig()
{
    *this = other;
}

// Empties the three holders before the members are destroyed, so their own destructors find
// nothing left to delete.
ToolConfig::~ToolConfig()
{
    deleteOwnedRelations();
}

// Drops the optional parts as well, so pointers to them are invalid after this call. The embedded
// objects are reset in place and keep their addresses.
void ToolConfig::setDefaultValues()
{
    tEnableFrontLight = CHECK_BOX_DISABLED;
    tEnableVibrationOnNok = CHECK_BOX_DISABLED;
    tTriggerConfig = TRIGGER_CONFIG_HANDLE;
    tTypeTool = TYPE_TOOL_UNDEFINED;
    uiToolId = 0;
    // The trigger times are in milliseconds, one second here and 0.6 second for the double hit,
    // while the front light duration is in seconds.
    uiTriggerSafetyTimeMs = 1000;
    iDrivePosition = -1;
    tEnableGeoLocDevice = GEOLOC_DEVICE_TYPE_NONE;
    uiDirTriggerDoubleHitTimeMs = 600;
    uiFrontLightDurationTimeS = 0;
    itsRunReverseParam.setDefaultValues();
    itsReindexTubenutParam.setDefaultValues();
    itsIOToolConfig.resetAttributes();
    itsIOToolAccessoryConfig.resetAttributes();
    deleteOwnedRelations();
}

// Goes through operator=, which deletes the parts held so far; the newly built source has none to
// copy.
void ToolConfig::reset()
{
    *this = ToolConfig();
}

ToolConfig& ToolConfig::operator=(const ToolConfig& other)
{
    // Without this test setDefaultValues() would delete the very parts that are about to be
    // copied.
    if (this == &other)
        return *this;
    // Starting from empty holders means that a part missing in other ends up missing here too.
    setDefaultValues();
    tEnableFrontLight = other.tEnableFrontLight;
    tEnableVibrationOnNok = other.tEnableVibrationOnNok;
    tTriggerConfig = other.tTriggerConfig;
    tTypeTool = other.tTypeTool;
    uiToolId = other.uiToolId;
    uiTriggerSafetyTimeMs = other.uiTriggerSafetyTimeMs;
    iDrivePosition = other.iDrivePosition;
    tEnableGeoLocDevice = other.tEnableGeoLocDevice;
    uiDirTriggerDoubleHitTimeMs = other.uiDirTriggerDoubleHitTimeMs;
    uiFrontLightDurationTimeS = other.uiFrontLightDurationTimeS;
    itsRunReverseParam = other.itsRunReverseParam;
    itsIOToolConfig = other.itsIOToolConfig;
    itsIOToolAccessoryConfig = other.itsIOToolAccessoryConfig;
    itsReindexTubenutParam = other.itsReindexTubenutParam;
    if (other.itsToolConfigSpecific)
        copyToolConfigSpecific(*other.itsToolConfigSpecific);
    if (other.itsToolGeoLocParam)
        copyToolGeoLocParam(*other.itsToolGeoLocParam);
    // The scanner part is built as one class, so it needs no type switch.
    if (other.itsScannerConfig)
        *newItsScannerConfig() = *other.itsScannerConfig;
    return *this;
}

// Switches on the part's own type number, not on the configuration's tTypeTool. A known number
// replaces the held part and fills the new one; an unknown number creates nothing, so the holder
// emptied by operator= stays empty.
void ToolConfig::copyToolConfigSpecific(const ToolConfigSpecific& source)
{
    switch (source.getTTypeTool())
    {
    case ToolConfigCabledTool::kTypeTool:
        assignKind(*newItsToolConfigCabledTool(), source);
        break;
    case ToolConfigBT::kTypeTool:
        assignKind(*newItsToolConfigBT(), source);
        break;
    case ToolConfigOvikWifi::kTypeTool:
        assignKind(*newItsToolConfigOvikWifi(), source);
        break;
    case ToolConfigLumaspan::kTypeTool:
        assignKind(*newItsToolConfigLumaspan(), source);
        break;
    default:
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "operator=",
                    "Unknown type of ToolConfigSpecific (LocalToolConfigSpecific->getTTypeTool()="
                        << source.getTTypeTool() << ")");
    }
}

void ToolConfig::copyToolGeoLocParam(const ToolGeoLocParam& source)
{
    // Type 1 is tracking, 2 is three speakers and 3 is four speakers, as in sameToolGeoLocParam().
    // A new device type needs a case in both methods and a class name in
    // unserializeGetCompositionPointer().
    switch (source.getTGeoLocDeviceType())
    {
    case 1:
        assignKind(*newItsToolGeoLocTracking(), source);
        break;
    case 2:
        assignKind(*newItsToolGeoLocPositioning3Speakers(), source);
        break;
    case 3:
        assignKind(*newItsToolGeoLocPositioning4Speakers(), source);
        break;
    default:
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "operator=",
                    "Unknown type of ToolGeoLocParam (LocalToolGeoLocParam->getTGeoLocDeviceType()="
                        << source.getTGeoLocDeviceType() << ")");
    }
}

// Compares settings, then embedded objects, then optional parts, and leaves at the first
// difference. A new setting belongs here and also in setDefaultValues(), operator= and the two
// attribute methods.
bool ToolConfig::operator==(const ToolConfig& other) const
{
    if (tTypeTool != other.tTypeTool || uiToolId != other.uiToolId ||
        tEnableFrontLight != other.tEnableFrontLight ||
        tEnableVibrationOnNok != other.tEnableVibrationOnNok || tTriggerConfig != other.tTriggerConfig ||
        tEnableGeoLocDevice != other.tEnableGeoLocDevice ||
        uiTriggerSafetyTimeMs != other.uiTriggerSafetyTimeMs ||
        uiFrontLightDurationTimeS != other.uiFrontLightDurationTimeS ||
        uiDirTriggerDoubleHitTimeMs != other.uiDirTriggerDoubleHitTimeMs ||
        iDrivePosition != other.iDrivePosition)
        return false;
    if (itsRunReverseParam != other.itsRunReverseParam ||
        itsReindexTubenutParam != other.itsReindexTubenutParam || itsIOToolConfig != other.itsIOToolConfig ||
        itsIOToolAccessoryConfig != other.itsIOToolAccessoryConfig)
        return false;
    if (!sameToolConfigSpecific(other) || !sameToolGeoLocParam(other))
        return false;
    // Two absent scanner parts are equal, one absent is a difference. Past this test both pointers
    // can be dereferenced.
    if (!itsScannerConfig || !other.itsScannerConfig)
        return !itsScannerConfig && !other.itsScannerConfig;
    return *itsScannerConfig == *other.itsScannerConfig;
}

// Equal means both parts absent, or both present with the same type number, the same class and
// equal content.
bool ToolConfig::sameToolConfigSpecific(const ToolConfig& other) const
{
    if (!itsToolConfigSpecific || !other.itsToolConfigSpecific)
        return !itsToolConfigSpecific && !other.itsToolConfigSpecific;
    const ToolConfigSpecific& mine = *itsToolConfigSpecific;
    const ToolConfigSpecific& theirs = *other.itsToolConfigSpecific;
    // From here on the number of one side is enough to choose the class for both.
    if (mine.getTTypeTool() != theirs.getTTypeTool())
        return false;
    switch (mine.getTTypeTool())
    {
    case ToolConfigCabledTool::kTypeTool:
        return sameKind<ToolConfigCabledTool>(mine, theirs);
    case ToolConfigBT::kTypeTool:
        return sameKind<ToolConfigBT>(mine, theirs);
    case ToolConfigOvikWifi::kTypeTool:
        return sameKind<ToolConfigOvikWifi>(mine, theirs);
    case ToolConfigLumaspan::kTypeTool:
        return sameKind<ToolConfigLumaspan>(mine, theirs);
    default:
        // An unknown type counts as different, so a configuration holding such a part is unequal
        // even to itself, and the error is logged at each such comparison.
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "operator==",
                    "Unknown type of ToolConfigSpecific (itsToolConfigSpecific->getTTypeTool()="
                        << mine.getTTypeTool() << ")");
        return false;
    }
}

// Goes by the part's own device type. tEnableGeoLocDevice is compared in operator== and is not
// consulted here.
bool ToolConfig::sameToolGeoLocParam(const ToolConfig& other) const
{
    if (!itsToolGeoLocParam || !other.itsToolGeoLocParam)
        return !itsToolGeoLocParam && !other.itsToolGeoLocParam;
    const ToolGeoLocParam& mine = *itsToolGeoLocParam;
    const ToolGeoLocParam& theirs = *other.itsToolGeoLocParam;
    if (mine.getTGeoLocDeviceType() != theirs.getTGeoLocDeviceType())
        return false;
    switch (mine.getTGeoLocDeviceType())
    {
    case 1:
        return sameKind<ToolGeoLocTracking>(mine, theirs);
    case 2:
        return sameKind<ToolGeoLocPositioning3Speakers>(mine, theirs);
    case 3:
        return sameKind<ToolGeoLocPositioning4Speakers>(mine, theirs);
    default:
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "operator==",
                    "Unknown type of ToolGeoLocParam (itsToolGeoLocParam->getTGeoLocDeviceType()="
                        << mine.getTGeoLocDeviceType() << ")");
        return false;
    }
}

// Tests identity, not equality. Two configurations with safety times of 1000 and 500 ms but the
// same type, id and drive position are one tool here, although operator== finds them different.
bool ToolConfig::isSameTool(const ToolConfig& other) const
{
    return tTypeTool == other.tTypeTool && uiToolId == other.uiToolId &&
           iDrivePosition == other.iDrivePosition;
}

// Hands over the reindex tubenut parameters and four settings. The tool id, drive position, run
// reverse and IO parameters and the optional parts are not passed on.
bool ToolConfig::ConvertToSpindleParameter(SpindleParameter& parameter) const
{
    // Tested before anything is written, so parameter is unchanged when false is returned. Every
    // type other than 1 ends here.
    if (tTypeTool != 1)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ConvertToSpindleParameter",
                    "Unable to convert a BT tool param");
        return false;
    }
    parameter.getItsReindexTubenutParam() = itsReindexTubenutParam;
    parameter.setTEnableFrontLight(tEnableFrontLight);
    parameter.setTEnableVibrationOnNok(tEnableVibrationOnNok);
    parameter.setTTriggerConfig(tTriggerConfig);
    parameter.setUiTriggerSafetyTimeMs(uiTriggerSafetyTimeMs);
    return true;
}

// Null unless the part held is a ToolConfigBT. The method is const, yet the part can be changed
// through the pointer; the configuration still owns it.
ToolConfigBT* ToolConfig::getItsToolConfigBT() const
{
    return partAs<ToolConfigBT>(itsToolConfigSpecific);
}

ToolConfigCabledTool* ToolConfig::getItsToolConfigCabledTool() const
{
    return partAs<ToolConfigCabledTool>(itsToolConfigSpecific);
}

ToolConfigOvikWifi* ToolConfig::getItsToolConfigOvikWifi() const
{
    return partAs<ToolConfigOvikWifi>(itsToolConfigSpecific);
}

ToolConfigLumaspan* ToolConfig::getItsToolConfigLumaspan() const
{
    return partAs<ToolConfigLumaspan>(itsToolConfigSpecific);
}

// Replaces the specific part whatever its class, an existing ToolConfigBT included. tTypeTool is
// not updated, so the caller sets it separately if the two are to agree.
ToolConfigBT* ToolConfig::newItsToolConfigBT()
{
    return replacePart<ToolConfigBT>(itsToolConfigSpecific);
}

ToolConfigCabledTool* ToolConfig::newItsToolConfigCabledTool()
{
    return replacePart<ToolConfigCabledTool>(itsToolConfigSpecific);
}

ToolConfigOvikWifi* ToolConfig::newItsToolConfigOvikWifi()
{
    return replacePart<ToolConfigOvikWifi>(itsToolConfigSpecific);
}

// The four specific kinds share one holder, so creating this one deletes a cabled, BT or Wifi
// part.
ToolConfigLumaspan* ToolConfig::newItsToolConfigLumaspan()
{
    return replacePart<ToolConfigLumaspan>(itsToolConfigSpecific);
}

// The geolocation kinds share a holder of their own, so a positioning part is deleted here.
// tEnableGeoLocDevice keeps its value.
ToolGeoLocTracking* ToolConfig::newItsToolGeoLocTracking()
{
    return replacePart<ToolGeoLocTracking>(itsToolGeoLocParam);
}

ToolGeoLocPositioning3Speakers* ToolConfig::newItsToolGeoLocPositioning3Speakers()
{
    return replacePart<ToolGeoLocPositioning3Speakers>(itsToolGeoLocParam);
}

ToolGeoLocPositioning4Speakers* ToolConfig::newItsToolGeoLocPositioning4Speakers()
{
    return replacePart<ToolGeoLocPositioning4Speakers>(itsToolGeoLocParam);
}

ScannerConfig* ToolConfig::newItsScannerConfig()
{
    return replacePart<ScannerConfig>(itsScannerConfig);
}

// Resetting an empty holder does nothing, so the delete methods can be called repeatedly.
void ToolConfig::deleteItsToolConfigSpecific()
{
    itsToolConfigSpecific.reset();
}

void ToolConfig::deleteItsToolGeoLocParam()
{
    itsToolGeoLocParam.reset();
}

void ToolConfig::deleteItsScannerConfig()
{
    itsScannerConfig.reset();
}

// The embedded parameter objects are not touched; they live as long as the configuration.
void ToolConfig::deleteOwnedRelations()
{
    deleteItsToolConfigSpecific();
    deleteItsToolGeoLocParam();
    deleteItsScannerConfig();
}

// Ownership passes to this object: the caller must not delete the part or attach it to a second
// configuration. Null removes the part held.
void ToolConfig::setItsToolConfigSpecific(ToolConfigSpecific* part)
{
    attachPart(itsToolConfigSpecific, part);
}

void ToolConfig::setItsToolGeoLocParam(ToolGeoLocParam* part)
{
    attachPart(itsToolGeoLocParam, part);
}

void ToolConfig::setItsScannerConfig(ScannerConfig* part)
{
    attachPart(itsScannerConfig, part);
}

// Indexes and names must match unserializeAttributes(). The enumerations are written as they
// stand; their limits are applied on reading.
void ToolConfig::serializeAttributes(Serializer& s)
{
    s.writeInt32(1, "tEnableFrontLight", tEnableFrontLight);
    s.writeInt32(2, "tEnableGeoLocDevice", tEnableGeoLocDevice);
    s.writeInt32(3, "tEnableVibrationOnNok", tEnableVibrationOnNok);
    s.writeInt32(4, "tTriggerConfig", tTriggerConfig);
    s.writeInt32(5, "tTypeTool", tTypeTool);
    s.writeUInt32(6, "uiToolId", uiToolId);
    s.writeUInt32(7, "uiTriggerSafetyTimeMs", uiTriggerSafetyTimeMs);
    s.writeUInt32(8, "uiDirTriggerDoubleHitTimeMs", uiDirTriggerDoubleHitTimeMs);
    s.writeUInt32(9, "uiFrontLightDurationTimeS", uiFrontLightDurationTimeS);
    s.writeInt32(10, "iDrivePosition", iDrivePosition);
}

// The pointers of the three optional parts may be null here, those of the embedded objects cannot.
// The role names must be the ones tested in unserializeGetCompositionPointer().
void ToolConfig::serializeRelations(Serializer& s)
{
    s.writeRelation("itsToolConfigSpecific", itsToolConfigSpecific.get());
    s.writeRelation("itsScannerConfig", itsScannerConfig.get());
    s.writeRelation("itsRunReverseParam", &itsRunReverseParam);
    s.writeRelation("itsReindexTubenutParam", &itsReindexTubenutParam);
    s.writeRelation("itsToolGeoLocParam", itsToolGeoLocParam.get());
    s.writeRelation("itsIOToolConfig", &itsIOToolConfig);
    s.writeRelation("itsIOToolAccessoryConfig", &itsIOToolAccessoryConfig);
}

// Leaves the check and the fallback to readCheckedEnumeration() and adds a log entry when it
// reports failure. defaultName serves the log text only, so it must name the same constant as
// fallback.
void ToolConfig::readEnumeration(Serializer& s, int index, const char* key, std::int32_t upper,
                                 std::int32_t fallback, const char* defaultName, std::int32_t& target)
{
    if (!readCheckedEnumeration(s, index, key, upper, fallback, target))
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "unserializeAttributes",
                    "Reading Error param : " << key << " set to default value : " << defaultName);
}

// Reads indexes 6 to 10 before 1 to 5, while writing goes from 1 to 10, so values have to be found
// by key and not by position.
void ToolConfig::unserializeAttributes(Serializer& s)
{
    s.readUInt32(6, "uiToolId", uiToolId);
    s.readUInt32(7, "uiTriggerSafetyTimeMs", uiTriggerSafetyTimeMs);
    s.readUInt32(8, "uiDirTriggerDoubleHitTimeMs", uiDirTriggerDoubleHitTimeMs);
    s.readUInt32(9, "uiFrontLightDurationTimeS", uiFrontLightDurationTimeS);
    s.readInt32(10, "iDrivePosition", iDrivePosition);
    // The number after the key is the upper limit handed to the check. A new enumeration value
    // beyond it needs the limit raised here as well.
    readEnumeration(s, 1, "tEnableFrontLight", 3, CHECK_BOX_DISABLED, "CHECK_BOX_DISABLED",
                    tEnableFrontLight);
    readEnumeration(s, 2, "tEnableGeoLocDevice", 4, GEOLOC_DEVICE_TYPE_NONE, "GEOLOC_DEVICE_TYPE_NONE",
                    tEnableGeoLocDevice);
    readEnumeration(s, 3, "tEnableVibrationOnNok", 3, CHECK_BOX_DISABLED, "CHECK_BOX_DISABLED",
                    tEnableVibrationOnNok);
    readEnumeration(s, 4, "tTriggerConfig", 6, TRIGGER_CONFIG_HANDLE, "TRIGGER_CONFIG_HANDLE",
                    tTriggerConfig);
    readEnumeration(s, 5, "tTypeTool", 8, TYPE_TOOL_UNDEFINED, "TYPE_TOOL_UNDEFINED", tTypeTool);
}

// Optional parts are created here by class name and replace the part held; embedded objects are
// returned in place. created stays false on every path, also for new parts, which the holders
// already own.
Serializable* ToolConfig::unserializeGetCompositionPointer(const std::string& roleName,
                                                           const std::string& className, int, bool& created)
{
    created = false;
    // This role returns from within its own block, so an unknown class is logged by name and does
    // not reach the general message at the end. The part held before is then kept.
    if (roleName == "itsToolConfigSpecific")
    {
        if (className == "ToolConfigCabledTool")
            return newItsToolConfigCabledTool();
        if (className == "ToolConfigBT")
            return newItsToolConfigBT();
        if (className == "ToolConfigOvikWifi")
            return newItsToolConfigOvikWifi();
        if (className == "ToolConfigLumaspan")
            return newItsToolConfigLumaspan();
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "unserializeGetCompositionPointer",
                    "Cannot unserialize itsToolConfigSpecific because classname is unknown:" << className);
        return nullptr;
    }
    if (roleName == "itsToolGeoLocParam")
    {
        if (className == "ToolGeoLocTracking")
            return newItsToolGeoLocTracking();
        if (className == "ToolGeoLocPositioning3Speakers")
            return newItsToolGeoLocPositioning3Speakers();
        if (className == "ToolGeoLocPositioning4Speakers")
            return newItsToolGeoLocPositioning4Speakers();
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "unserializeGetCompositionPointer",
                    "Cannot unserialize itsToolGeoLocParam because classname is unknown:" << className);
        return nullptr;
    }
    // From here role and class are tested together, so a known role with an unexpected class falls
    // through to the last log entry, which shows the role name.
    if (roleName == "itsScannerConfig" && className == "ScannerConfig")
        return newItsScannerConfig();
    if (roleName == "itsReindexTubenutParam" && className == "ReindexTubenutParam")
        return &itsReindexTubenutParam;
    if (roleName == "itsRunReverseParam" && className == "RunReverseParam")
        return &itsRunReverseParam;
    if (roleName == "itsIOToolConfig" && className == "IOParameter")
        return &itsIOToolConfig;
    if (roleName == "itsIOToolAccessoryConfig" && className == "IODeviceConfigConfigurableIOs")
        return &itsIOToolAccessoryConfig;
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "unserializeGetCompositionPointer",
                "Cannot unserialize unknown sCompName" << roleName);
    return nullptr;
}

// Lists the ten plain settings without the embedded objects and optional parts, so equal dumps do
// not prove equal configurations.
std::string ToolConfig::dump() const
{
    RecordDump d("ToolConfig");
    d.add("tEnableFrontLight", tEnableFrontLight)
        .add("tEnableVibrationOnNok", tEnableVibrationOnNok)
        .add("tTriggerConfig", tTriggerConfig)
        .add("tTypeTool", tTypeTool)
        .add("uiToolId", uiToolId)
        .add("uiTriggerSafetyTimeMs", uiTriggerSafetyTimeMs)
        .add("iDrivePosition", iDrivePosition)
        .add("tEnableGeoLocDevice", tEnableGeoLocDevice)
        .add("uiDirTriggerDoubleHitTimeMs", uiDirTriggerDoubleHitTimeMs)
        .add("uiFrontLightDurationTimeS", uiFrontLightDurationTimeS);
    return d.str();
}
