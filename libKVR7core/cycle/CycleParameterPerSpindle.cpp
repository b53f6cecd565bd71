/*
 * Copies, compares, serializes and checks the settings of one spindle. Fifteen parts are held by
 * value and one is optional, so the methods go through the fixed parts one after the other and
 * treat the optional one apart, where null has a meaning of its own. On writing, the parts go out
 * under role names; on reading, the same names lead back to the addresses of the parts to fill.
 * The check hands the tool to the records in turn and merges their status bits into one int. The
 * lists of parts are kept by hand, so a new part must be added to each list that concerns it.
 */
#include "CycleParameterPerSpindle.h"

#include "CheckReport.h"
#include "ModelCheck.h"
#include "ReindexTubenutParam.h"
#include "Serializer.h"
#include "ToolParameters.h"

CycleParameterPerSpindle::CycleParameterPerSpindle() = default;

// Loggable is a virtual base, so this class has to construct it and copies it from other. The
// direct base is built by its default constructor. The assignment can do the rest because the
// member initializers have already run, which leaves the optional part null.
CycleParameterPerSpindle::CycleParameterPerSpindle(const CycleParameterPerSpindle& other)
    : Loggable(other), SerializableCompatiblePersistentItem()
{
    *this = other;
}

CycleParameterPerSpindle::~CycleParameterPerSpindle()
{
    // The optional part goes first, then the parts in reverse order.
    itsReindexTubenutParam.reset();
}

// Copies member by member and leaves the base classes alone. The copy constructor and
// resetToDefaults go through here too, so a member left out would keep its initial value in a copy
// and its old value after a reset.
CycleParameterPerSpindle& CycleParameterPerSpindle::operator=(const CycleParameterPerSpindle& other)
{
    if (&other == this)
        return *this;
    uiSpindleNumber = other.uiSpindleNumber;
    tExternalStopPset = other.tExternalStopPset;
    bEnableEndFitting = other.bEnableEndFitting;
    itsCalibrationFactorsParameters = other.itsCalibrationFactorsParameters;
    itsCrossThreadPreventionParameters = other.itsCrossThreadPreventionParameters;
    itsCurveParameters = other.itsCurveParameters;
    itsEndFittingGuid = other.itsEndFittingGuid;
    itsEndPSetTime = other.itsEndPSetTime;
    itsQuenvardParameters = other.itsQuenvardParameters;
    itsGyroMonitoringParameters = other.itsGyroMonitoringParameters;
    itsJogParametersPerSpindle = other.itsJogParametersPerSpindle;
    itsMeasurementControl = other.itsMeasurementControl;
    itsOverallAngleControl = other.itsOverallAngleControl;
    itsOverallTimeMonitoring = other.itsOverallTimeMonitoring;
    itsRehitMonitoringParameters = other.itsRehitMonitoringParameters;
    itsRemovableAccessoryGuid = other.itsRemovableAccessoryGuid;
    itsSocketRelaxationParameters = other.itsSocketRelaxationParameters;
    itsVibration = other.itsVibration;
    if (other.itsReindexTubenutParam)
    {
        // An optional part that is already there is overwritten in place, so pointers handed out
        // by its getter stay valid; a new one is allocated only when there was none.
        if (!itsReindexTubenutParam)
            itsReindexTubenutParam.reset(new ReindexTubenutParam());
        *itsReindexTubenutParam = *other.itsReindexTubenutParam;
    }
    else
        itsReindexTubenutParam.reset();
    return *this;
}

bool CycleParameterPerSpindle::operator==(const CycleParameterPerSpindle& other) const
{
    // Presence is compared before content: when just one side has the part the bundles differ, and
    // past this test both pointers are set or both are null, so the next one can dereference the
    // two.
    if (static_cast<bool>(itsReindexTubenutParam) != static_cast<bool>(other.itsReindexTubenutParam))
        return false;
    if (itsReindexTubenutParam && *itsReindexTubenutParam != *other.itsReindexTubenutParam)
        return false;
    return uiSpindleNumber == other.uiSpindleNumber && tExternalStopPset == other.tExternalStopPset &&
           bEnableEndFitting == other.bEnableEndFitting &&
           itsCalibrationFactorsParameters == other.itsCalibrationFactorsParameters &&
           itsCrossThreadPreventionParameters == other.itsCrossThreadPreventionParameters &&
           itsCurveParameters == other.itsCurveParameters && itsEndFittingGuid == other.itsEndFittingGuid &&
           itsEndPSetTime == other.itsEndPSetTime && itsQuenvardParameters == other.itsQuenvardParameters &&
           itsGyroMonitoringParameters == other.itsGyroMonitoringParameters &&
           itsJogParametersPerSpindle == other.itsJogParametersPerSpindle &&
           itsMeasurementControl == other.itsMeasurementControl &&
           itsOverallAngleControl == other.itsOverallAngleControl &&
           itsOverallTimeMonitoring == other.itsOverallTimeMonitoring &&
           itsRehitMonitoringParameters == other.itsRehitMonitoringParameters &&
           itsRemovableAccessoryGuid == other.itsRemovableAccessoryGuid &&
           itsSocketRelaxationParameters == other.itsSocketRelaxationParameters &&
           itsVibration == other.itsVibration;
}

// p must not be the part already held, because that object is deleted before p is read.
// unserializeSetLink tests for this case before it calls.
void CycleParameterPerSpindle::setItsReindexTubenutParam(const ReindexTubenutParam* p)
{
    itsReindexTubenutParam.reset();
    if (p)
    {
        itsReindexTubenutParam.reset(new ReindexTubenutParam());
        *itsReindexTubenutParam = *p;
    }
}

// Sets the spindle number back to 0 as well, so a caller that resets a bundle for a given spindle
// has to set the number again afterwards.
void CycleParameterPerSpindle::initDefaultValue()
{
    uiSpindleNumber = 0;
    // Differs from the member initializer: a newly built bundle holds 0 here, and one that went
    // through this method holds -1.
    tExternalStopPset = -1;
    bEnableEndFitting = false;
    itsCalibrationFactorsParameters.initDefaultValue();
    itsCurveParameters.initDefaultValue();
    itsQuenvardParameters.initDefaultValue();
    itsGyroMonitoringParameters.initDefaultValue();
    itsJogParametersPerSpindle.initDefaultValue();
    itsMeasurementControl.initDefaultValue();
    itsOverallAngleControl.initDefaultValue();
    itsOverallTimeMonitoring.initDefaultValue();
    itsRehitMonitoringParameters.initDefaultValue();
    itsSocketRelaxationParameters.initDefaultValue();
    itsCrossThreadPreventionParameters.initDefaultValue();
    itsEndPSetTime.initDefaultValue();
    itsVibration.initDefaultValue();
    // The default for the optional part is to be absent, not to be present with default values.
    itsReindexTubenutParam.reset();
}

void CycleParameterPerSpindle::serializeAttributes(Serializer& serializer)
{
    // The number and the name identify the field, and unserializeAttributes uses the same pairs: 1
    // for tExternalStopPset, 2 for uiSpindleNumber, 3 for bEnableEndFitting. A change on one side
    // needs the same change on the other.
    serializer.writeUInt32(2, "uiSpindleNumber", uiSpindleNumber);
    serializer.writeInt32(1, "tExternalStopPset", tExternalStopPset);
    serializer.writeBool(3, "bEnableEndFitting", bEnableEndFitting);
}

void CycleParameterPerSpindle::unserializeAttributes(Serializer& serializer)
{
    serializer.readInt32(1, "tExternalStopPset", tExternalStopPset);
    serializer.readUInt32(2, "uiSpindleNumber", uiSpindleNumber);
    serializer.readBool(3, "bEnableEndFitting", bEnableEndFitting);
}

// The role names written here are the ones unserializeGetCompositionPointer looks up, so renaming
// one means changing both places.
void CycleParameterPerSpindle::serializeRelations(Serializer& serializer)
{
    serializer.writeRelation("itsCalibrationFactorsParameters", &itsCalibrationFactorsParameters);
    serializer.writeRelation("itsEndFittingGuid", &itsEndFittingGuid);
    serializer.writeRelation("itsJogParametersPerSpindle", &itsJogParametersPerSpindle);
    serializer.writeRelation("itsRehitMonitoringParameters", &itsRehitMonitoringParameters);
    serializer.writeRelation("itsSocketRelaxationParameters", &itsSocketRelaxationParameters);
    serializer.writeRelation("itsRemovableAccessoryGuid", &itsRemovableAccessoryGuid);
    serializer.writeRelation("itsQuenvardParameters", &itsQuenvardParameters);
    serializer.writeRelation("itsGyroMonitoringParameters", &itsGyroMonitoringParameters);
    serializer.writeRelation("itsMeasurementControl", &itsMeasurementControl);
    serializer.writeRelation("itsOverallAngleControl", &itsOverallAngleControl);
    serializer.writeRelation("itsOverallTimeMonitoring", &itsOverallTimeMonitoring);
    serializer.writeRelation("itsCurveParameters", &itsCurveParameters);
    // The one pointer in this list that can be null, since the other parts are members and have an
    // address in any bundle.
    serializer.writeLink("itsReindexTubenutParam", itsReindexTubenutParam.get());
    serializer.writeRelation("itsCrossThreadPreventionParameters", &itsCrossThreadPreventionParameters);
    serializer.writeRelation("itsEndPSetTime", &itsEndPSetTime);
    serializer.writeRelation("itsVibration", &itsVibration);
}

void CycleParameterPerSpindle::serializeLinks(Serializer& serializer)
{
    serializer.writeLink("itsReindexTubenutParam", itsReindexTubenutParam.get());
}

// Finds the object that a role name stands for. The fixed parts already exist, so created stays
// false for them; an unknown role gives null.
Serializable* CycleParameterPerSpindle::unserializeGetCompositionPointer(const std::string& roleName,
                                                                         const std::string& className, int,
                                                                         bool& created)
{
    created = false;
    if (roleName == "itsReindexTubenutParam" && className == "ReindexTubenutParam")
    {
        // A second request for the same role returns the part made by the first one, with created
        // false.
        if (!itsReindexTubenutParam)
        {
            itsReindexTubenutParam.reset(new ReindexTubenutParam());
            created = true;
        }
        return itsReindexTubenutParam.get();
    }
    struct Part
    {
        const char* role;
        Serializable* part;
    };
    // Built anew in each call because it holds the addresses of this bundle's own members.
    const Part parts[] = {
        {"itsCalibrationFactorsParameters", &itsCalibrationFactorsParameters},
        {"itsCrossThreadPreventionParameters", &itsCrossThreadPreventionParameters},
        {"itsCurveParameters", &itsCurveParameters},
        {"itsEndFittingGuid", &itsEndFittingGuid},
        {"itsEndPSetTime", &itsEndPSetTime},
        {"itsQuenvardParameters", &itsQuenvardParameters},
        {"itsGyroMonitoringParameters", &itsGyroMonitoringParameters},
        {"itsJogParametersPerSpindle", &itsJogParametersPerSpindle},
        {"itsMeasurementControl", &itsMeasurementControl},
        {"itsOverallAngleControl", &itsOverallAngleControl},
        {"itsOverallTimeMonitoring", &itsOverallTimeMonitoring},
        {"itsRehitMonitoringParameters", &itsRehitMonitoringParameters},
        {"itsRemovableAccessoryGuid", &itsRemovableAccessoryGuid},
        {"itsSocketRelaxationParameters", &itsSocketRelaxationParameters},
        {"itsVibration", &itsVibration},
    };
    // The role decides and the class name must then agree. For example, "itsVibration" with the
    // class name of another record gives null at once, without a look at the remaining entries.
    for (const Part& p : parts)
        if (roleName == p.role)
            return className == p.part->getClassName() ? p.part : nullptr;
    return nullptr;
}

// True means that the role is known, not that a part was set: a null object, or one of another
// class, makes p null and so removes the part held.
bool CycleParameterPerSpindle::unserializeSetLink(const std::string& roleName, const std::string&,
                                                  Serializable* object)
{
    if (roleName != "itsReindexTubenutParam")
        return false;
    // The bundle keeps its own object and copies the values of the one read.
    const ReindexTubenutParam* p = dynamic_cast<const ReindexTubenutParam*>(object);
    // Equal pointers mean that the object is the part this bundle already holds, as handed out by
    // unserializeGetCompositionPointer, or that both are null. In either case there is nothing to
    // copy.
    if (p != itsReindexTubenutParam.get())
        setItsReindexTubenutParam(p);
    return true;
}

int CycleParameterPerSpindle::check(const ToolParameters* tool, CheckReport* report, bool reportAll) const
{
    int status = 0;
    // The helper receives the address of status, so what it finds joins the bits merged below.
    const ModelCheck c(*this, "CycleParameterPerSpindle", "CycleParameterPerSpindle::check", report, -1,
                       &status);
    if (c.refuseMissing(!tool))
        return status;
    // The results are combined with OR, so a failing record does not stop the ones after it.
    // Results of 0x1000 and 0x20, for instance, give 0x1020.
    status |= itsCalibrationFactorsParameters.check(tool, report, reportAll);
    status |= itsCurveParameters.check(tool, report, reportAll);
    status |= itsQuenvardParameters.check(tool, report, reportAll);
    status |= itsGyroMonitoringParameters.check(tool, report, reportAll);
    // This record and the socket relaxation record also receive the bundle itself, which lets
    // their checks read its other parts.
    status |= itsJogParametersPerSpindle.check(tool, this, report, reportAll);
    status |= itsMeasurementControl.check(tool, report, reportAll);
    status |= itsOverallAngleControl.check(tool, report, reportAll);
    status |= itsOverallTimeMonitoring.check(tool, report, reportAll);
    status |= itsRehitMonitoringParameters.check(tool, report, reportAll);
    status |= itsSocketRelaxationParameters.check(tool, this, report, reportAll, true);
    status |= itsCrossThreadPreventionParameters.check(tool, report, reportAll);
    // Each option can be valid alone, and neither record's check is given the other record, so the
    // clash can be tested only at this level.
    if (itsCrossThreadPreventionParameters.getBCrossThreadPreventionEnabled() &&
        itsRehitMonitoringParameters.getBRehitEnabled())
    {
        c.log(Loggable::ERROR,
              "Rehit and CrossThreadPrevention are selected, but these options are exclusive each other");
        // No range applies to a clash of two options, so both bounds are given as -1.
        c.add(0x20, 10900, -1, -1);
        c.setBits(0x20);
    }
    status |= itsEndPSetTime.check(tool, report, reportAll);
    status |= itsVibration.check(tool, report, reportAll);
    return status;
}
