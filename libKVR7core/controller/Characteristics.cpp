#include "Characteristics.h"

#include "PersistenceReport.h"
#include "PersistenceSupport.h"

namespace
{
const char* const kFile = "Characteristics";
const char* const kMirrelLongText = "zUNOMirrel";
} // namespace

const Characteristics::Attribute Characteristics::kAttributes[] = {
#define OVIK_CHARACTERISTICS_LIMIT_ROW(name)                                                                 \
    {"ui" #name, &Characteristics::ui##name, nullptr, nullptr, nullptr},
#define OVIK_CHARACTERISTICS_TEXT_ROW(name) {"s" #name, nullptr, &Characteristics::s##name, nullptr, nullptr},
#define OVIK_CHARACTERISTICS_FLAG_ROW(name)                                                                  \
    {"b" #name, nullptr, nullptr, &Characteristics::b##name, &Characteristics::b##name##ReadText},
#define OVIK_CHARACTERISTICS_PLAIN_ROW(name)                                                                 \
    {"b" #name, nullptr, nullptr, &Characteristics::b##name, nullptr},
    OVIK_CHARACTERISTICS_ATTRIBUTES(OVIK_CHARACTERISTICS_LIMIT_ROW, OVIK_CHARACTERISTICS_TEXT_ROW,
                                    OVIK_CHARACTERISTICS_FLAG_ROW, OVIK_CHARACTERISTICS_PLAIN_ROW)
#undef OVIK_CHARACTERISTICS_LIMIT_ROW
#undef OVIK_CHARACTERISTICS_TEXT_ROW
#undef OVIK_CHARACTERISTICS_FLAG_ROW
#undef OVIK_CHARACTERISTICS_PLAIN_ROW
};

#define OVIK_CHARACTERISTICS_COUNT(name) +1
#define OVIK_CHARACTERISTICS_SKIP(name)
static_assert(0 OVIK_CHARACTERISTICS_ATTRIBUTES(OVIK_CHARACTERISTICS_COUNT, OVIK_CHARACTERISTICS_SKIP,
                                                OVIK_CHARACTERISTICS_SKIP,
                                                OVIK_CHARACTERISTICS_SKIP) == Characteristics::kNbLimits,
              "limits");
static_assert(0 OVIK_CHARACTERISTICS_ATTRIBUTES(OVIK_CHARACTERISTICS_SKIP, OVIK_CHARACTERISTICS_COUNT,
                                                OVIK_CHARACTERISTICS_SKIP,
                                                OVIK_CHARACTERISTICS_SKIP) == Characteristics::kNbTexts,
              "texts");
static_assert(0 OVIK_CHARACTERISTICS_ATTRIBUTES(OVIK_CHARACTERISTICS_SKIP, OVIK_CHARACTERISTICS_SKIP,
                                                OVIK_CHARACTERISTICS_COUNT,
                                                OVIK_CHARACTERISTICS_SKIP) == Characteristics::kNbReadFlags,
              "flags with a read text");
static_assert(0 OVIK_CHARACTERISTICS_ATTRIBUTES(OVIK_CHARACTERISTICS_SKIP, OVIK_CHARACTERISTICS_SKIP,
                                                OVIK_CHARACTERISTICS_SKIP,
                                                OVIK_CHARACTERISTICS_COUNT) == Characteristics::kNbPlainFlags,
              "flags without a read text");
#undef OVIK_CHARACTERISTICS_COUNT
#undef OVIK_CHARACTERISTICS_SKIP

Characteristics::Characteristics()
{
    static_assert(sizeof(kAttributes) / sizeof(kAttributes[0]) == kNbAttributes, "one row per attribute");
    resetToDefaults();
}

bool Characteristics::operator==(const Characteristics& other) const
{
    for (const Attribute& a : kAttributes)
    {
        if (a.limit && this->*a.limit != other.*a.limit)
            return false;
        if (a.text && this->*a.text != other.*a.text)
            return false;
        if (a.flag && this->*a.flag != other.*a.flag)
            return false;
        if (a.readText && this->*a.readText != other.*a.readText)
            return false;
    }
    return true;
}

void Characteristics::resetToDefaults()
{
    for (const Attribute& a : kAttributes)
    {
        if (a.limit)
            this->*a.limit = -1;
        if (a.text)
            (this->*a.text).clear();
        if (a.flag)
            this->*a.flag = false;
        if (a.readText)
            (this->*a.readText).clear();
    }
    bIsPowerOverEthernetAvailable = true;
}

int Characteristics::Load(PersistenceSupport& support, int mode)
{
    if (mode < 2)
    {
        int rc = support.loadRootObject(this, 0);
        if (reportLoadFailure(*this, rc, kFile, "Load"))
            return rc;
        LoadAttributes(support);
        support.endLoad(this, mode == 1 ? 0 : 1);
    }
    if (mode != 0 && mode != 2)
        return 0;
    // No relations: the relation pass only enters and leaves the block.
    int rc = support.loadRootObject(this, 1);
    if (reportLoadFailure(*this, rc, kFile, "Load"))
        return rc;
    support.endLoad(this, 0);
    return 0;
}

void Characteristics::LoadAttributes(PersistenceSupport& support)
{
    resetToDefaults();
    const bool hasBrevandel = support.hasAttribute("bBrevandelProtocolActivation");
    for (const Attribute& a : kAttributes)
    {
        if (a.limit)
            support.getInt(a.key, this->*a.limit);
        else if (a.text)
            support.getString(a.key, this->*a.text);
        else if (a.readText != &Characteristics::bBrevandelProtocolActivationReadText || hasBrevandel)
        {
            support.getBool(a.key, this->*a.flag);
            if (a.readText)
                support.getString(a.key, this->*a.readText);
        }
    }
    // Without its line, the Brevandel protocol is on for a removable module
    // above model 1 other than the Mirrel edition's.
    if (!hasBrevandel)
    {
        bBrevandelProtocolActivation = uiZunoModel > 1 && sZunoLongText != kMirrelLongText;
        bBrevandelProtocolActivationReadText = bBrevandelProtocolActivation ? "true" : "false";
    }

    struct Bound
    {
        int Characteristics::*member;
        int maximum;
        const char* message;
    };
    static const Bound kBounds[] = {
        {&Characteristics::uiNbMaxAP, 250, "uiNbMaxAP > NB_EXTREME_MAX_AP"},
        {&Characteristics::uiNbMaxPset, 250, "uiNbMaxPset > NB_EXTREME_MAX_PSET"},
        {&Characteristics::uiNbMaxStep, 40, "uiNbMaxStep > NB_EXTREME_MAX_STEP_WITH_ZUNO_3"},
        {&Characteristics::uiNbMaxSynchronousWorkgroupTools, 40,
         "uiNbMaxSynchronousWorkgroupTools > NB_EXTREME_MAX_SPINDLE"},
    };
    // One line for all the bounds applied, naming the last one.
    const char* pending = nullptr;
    for (const Bound& bound : kBounds)
        if (this->*bound.member > bound.maximum)
        {
            this->*bound.member = bound.maximum;
            pending = bound.message;
        }
    if (pending)
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "LoadAttributes", pending);
}

int Characteristics::Store(PersistenceSupport& support)
{
    const int begin = support.beginStore(this);
    if (begin == -1)
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "Store", " Cannot open the file");
    if (begin != 0)
        return begin;
    StoreAttributes(support);
    return reportStoreEnd(*this, support.endStore(this), kFile, "Store");
}

void Characteristics::StoreAttributes(PersistenceSupport& support)
{
    for (const Attribute& a : kAttributes)
    {
        if (a.limit)
            support.putInt(a.key, this->*a.limit);
        else if (a.text)
            support.putString(a.key, this->*a.text);
        else
            support.putBool(a.key, this->*a.flag);
    }
}

void Characteristics::Merge(const Characteristics& controller, const Characteristics& module)
{
    // Every limit is the module's when it sets it; the rules below then give
    // some back to the controller.
    for (const Attribute& a : kAttributes)
        if (a.limit)
            this->*a.limit = module.*a.limit != -1 ? module.*a.limit : controller.*a.limit;
    for (std::string Characteristics::*text :
         {&Characteristics::sZunoShortText, &Characteristics::sZunoLongText, &Characteristics::sZunoCustomer})
        this->*text = !(module.*text).empty() ? module.*text : controller.*text;

    // A QZ XML module on the first controller types keeps the results where the controller has them.
    const bool resultsStayWithController =
        module.bQZXMLProtocol && static_cast<unsigned int>(controller.uiControllerType) <= 2;
    if (resultsStayWithController)
        for (int Characteristics::*limit :
             {&Characteristics::uiNbMaxResults, &Characteristics::uiNbMaxResultsAP,
              &Characteristics::uiNbMaxCurve, &Characteristics::uiNbMaxPsetVersions,
              &Characteristics::uiMaxNbOfEvents})
            this->*limit = controller.*limit;
    if (controller.uiControllerType == 0 || controller.uiControllerType == 2)
        for (int Characteristics::*limit :
             {&Characteristics::uiNbMaxTU, &Characteristics::uiNbMaxBTTU, &Characteristics::uiNbMaxTotalTU})
            this->*limit = controller.*limit;

    for (const Attribute& a : kAttributes)
        if (a.readText)
            this->*a.flag = !(module.*a.readText).empty() ? module.*a.flag : controller.*a.flag;
    if (resultsStayWithController)
    {
        bResultsOnZuno = controller.bResultsOnZuno;
        bPsetsAPsOnZuno = controller.bPsetsAPsOnZuno;
    }

    // A module above model 1, other than the Mirrel edition's, offers these
    // two unless its document says otherwise; model 1 never does.
    struct EditionFlag
    {
        bool Characteristics::*flag;
        std::string Characteristics::*readText;
        const char* key;
    };
    static const EditionFlag kEditionFlags[] = {
        {&Characteristics::bSeatingDetection, &Characteristics::bSeatingDetectionReadText,
         "bSeatingDetection"},
        {&Characteristics::bZeroTorqueAngle, &Characteristics::bZeroTorqueAngleReadText, "bZeroTorqueAngle"},
    };
    for (const EditionFlag& e : kEditionFlags)
        if (uiZunoModel > 1 && (module.*e.readText).empty() && sZunoLongText != kMirrelLongText)
        {
            this->*e.flag = true;
            this->*e.readText = e.key;
        }
    if (uiZunoModel == 1)
        for (const EditionFlag& e : kEditionFlags)
        {
            this->*e.flag = false;
            (this->*e.readText).clear();
        }

    uiMaxPavorConfig = controller.uiMaxPavorConfig;
    uiMaxSynchronousWorkgroupPavorConfig = controller.uiMaxSynchronousWorkgroupPavorConfig;
    bIsPowerOverEthernetAvailable = controller.bIsPowerOverEthernetAvailable;

    struct LowerBound
    {
        int Characteristics::*member;
        int minimum;
    };
    static const LowerBound kLowerBounds[] = {
        {&Characteristics::uiNbMaxResults, 1},
        {&Characteristics::uiNbMaxResultsAP, 1},
        {&Characteristics::uiNbMaxCurve, 0},
        {&Characteristics::uiMaxNbOfEvents, 1},
        {&Characteristics::uiNbMaxSpindle, 0},
        {&Characteristics::uiNbMaxTU, 0},
        {&Characteristics::uiNbMaxBTTU, 0},
        {&Characteristics::uiNbMaxTotalTU, 0},
        {&Characteristics::uiNbMaxPset, 1},
        {&Characteristics::uiNbMaxPsetVersions, 1},
        {&Characteristics::uiNbMaxStep, 1},
        {&Characteristics::uiNbMaxAAForCabledTU, 1},
        {&Characteristics::uiNbMaxAAForBTTU, 1},
        {&Characteristics::uiNbMaxAP, 1},
        {&Characteristics::uiNbMaxBatchCount, 1},
        {&Characteristics::uiNbMaxGeoLocPosition, 1},
        {&Characteristics::uiNbMaxGeoLocPositionVersion, 1},
        {&Characteristics::uiNbMaxSynchronousWorkgroupTools, 0},
        {&Characteristics::uiNbInternalInput, 0},
        {&Characteristics::uiNbInternalOutput, 0},
        {&Characteristics::uiOpenProtocolV2Level, 0},
    };
    bool raised = false;
    for (const LowerBound& bound : kLowerBounds)
        if (this->*bound.member < bound.minimum)
        {
            this->*bound.member = bound.minimum;
            raised = true;
        }
    if (raised)
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "Merge",
                    "Default value used, Characteristics file may be corrupted");
}
