/*
 * Holds the status and the measured values of one spindle in one step, and maintains its links to
 * three other objects: the owning step result, a tightening result and a per-spindle result. The
 * setters come in layers, where the full one informs the new partner and the half one detaches
 * from the former partner. Assignment, comparison and initAttributes deal with values only, so
 * links change solely through the setters, the clearers and cleanUpRelations.
 */
#include "TighteningStepResultBySpindle.h"

#include "Monitoring2ndSensor.h"
#include "ResultEnumerations.h"
#include "Serializer.h"
#include "TighteningResult.h"
#include "TighteningResultBySpindle.h"
#include "TighteningResultByStep.h"

TighteningStepResultBySpindle&
TighteningStepResultBySpindle::operator=(const TighteningStepResultBySpindle& o)
{
    if (this == &o)
        return *this;
    iSpindleID = o.iSpindleID;
    TighteningReportStatus = o.TighteningReportStatus;
    uiNbDigit = o.uiNbDigit;
    itsSpindleActionResult = o.itsSpindleActionResult;
    return *this;
}

void TighteningStepResultBySpindle::initAttributes()
{
    // The links are not touched here. An object meant for reuse therefore needs cleanUpRelations
    // as well, as TighteningResultByStep::recycle does.
    iSpindleID = 0;
    TighteningReportStatus = Enum_TIGHT_MES_NOT_STARTED;
    uiNbDigit = 2;
    itsSpindleActionResult.reset();
}

void TighteningStepResultBySpindle::cleanUpRelations()
{
    if (itsTighteningResult)
    {
        // The back link is cleared before the former partner is called, so during that call this
        // object no longer claims to belong to it.
        TighteningResult* result = itsTighteningResult;
        itsTighteningResult = nullptr;
        result->_removeItsLastExecutedStepResultBySpindle(this);
    }
    if (itsTighteningResultBySpindle)
    {
        // The per-spindle result may refer to another step result by now, since some setters
        // change one side alone. Its link is cleared only if it still points here.
        if (itsTighteningResultBySpindle->getItsRefStepResult() == this)
            itsTighteningResultBySpindle->__setItsRefStepResult(nullptr);
        itsTighteningResultBySpindle = nullptr;
    }
    if (itsTighteningResultByStep)
    {
        TighteningResultByStep* owner = itsTighteningResultByStep;
        itsTighteningResultByStep = nullptr;
        // This takes the object off the owner's list without deleting it. Outside the destructor,
        // the caller has to take over the ownership.
        owner->_removeItsTighteningStepResultBySpindle(this);
    }
}

bool TighteningStepResultBySpindle::operator==(const TighteningStepResultBySpindle& o) const
{
    return iSpindleID == o.iSpindleID && TighteningReportStatus == o.TighteningReportStatus &&
           uiNbDigit == o.uiNbDigit && itsSpindleActionResult == o.itsSpindleActionResult;
}

DisplayableResult TighteningStepResultBySpindle::getDisplayableResult() const
{
    const SpindleActionResult& a = itsSpindleActionResult;
    const bool embeddedControls = a.getTEnumControlSensor() == Enum_EMBEDDED_SENSOR;
    const bool showSecond = a.getTEnumSecondSensorMode() == SECOND_SENSOR_MODE_SECOND_SENSOR_CHECKS;
    // The embedded sensor is shown when it controls and the second is not
    // asked for, or when it does not control and the second is.
    const bool showEmbedded = embeddedControls != showSecond;
    const int status = TighteningReportStatus;
    if (showEmbedded)
        return DisplayableResult(status, a.getRTorque(), a.getRAngle());
    return DisplayableResult(status, a.getRTorqueAdditionalSensor(), a.getRAngleAdditionalSensor());
}

std::int32_t TighteningStepResultBySpindle::getIIdStep() const
{
    // The step id is looked up in the owner at each call, so a later setIIdStep there is seen here
    // at once.
    return itsTighteningResultByStep ? itsTighteningResultByStep->getIIdStep() : -1;
}

void TighteningStepResultBySpindle::setItsTighteningResultByStep(TighteningResultByStep* owner)
{
    // Entering comes before removal, which also works when the owner stays the same: a list A, B
    // becomes A, B, A, then the first A is erased and B, A remains. The result is still listed
    // once, but has moved to the end.
    if (owner)
        owner->_addItsTighteningStepResultBySpindle(this);
    _setItsTighteningResultByStep(owner);
}

void TighteningStepResultBySpindle::_setItsTighteningResultByStep(TighteningResultByStep* owner)
{
    if (itsTighteningResultByStep)
        itsTighteningResultByStep->_removeItsTighteningStepResultBySpindle(this);
    itsTighteningResultByStep = owner;
}

void TighteningStepResultBySpindle::setItsTighteningResult(TighteningResult* result)
{
    // The former result lets go first: when it is the same one, its entry of
    // this step result is the one entered below and must stay.
    _setItsTighteningResult(result);
    // The spindle ID is handed over as it is now, so it has to be set before this link is made.
    if (result)
        result->_addItsLastExecutedStepResultBySpindle(static_cast<std::uint32_t>(iSpindleID), this);
}

void TighteningStepResultBySpindle::_setItsTighteningResult(TighteningResult* result)
{
    if (itsTighteningResult)
        itsTighteningResult->_removeItsLastExecutedStepResultBySpindle(this);
    itsTighteningResult = result;
}

void TighteningStepResultBySpindle::setItsTighteningResultBySpindle(TighteningResultBySpindle* spindleResult)
{
    // The other side is set first. The half setter below then finds the former per-spindle result,
    // if it is a different one, and releases it.
    if (spindleResult)
        spindleResult->_setItsRefStepResult(this);
    _setItsTighteningResultBySpindle(spindleResult);
}

void TighteningStepResultBySpindle::_setItsTighteningResultBySpindle(TighteningResultBySpindle* spindleResult)
{
    // Without the comparison with spindleResult, linking the same partner again would clear the
    // reference that the full setter has just set. The last condition spares a former partner that
    // already refers to another step result.
    if (itsTighteningResultBySpindle && itsTighteningResultBySpindle != spindleResult &&
        itsTighteningResultBySpindle->getItsRefStepResult() == this)
        itsTighteningResultBySpindle->__setItsRefStepResult(nullptr);
    itsTighteningResultBySpindle = spindleResult;
}

void TighteningStepResultBySpindle::serializeAttributes(Serializer& s)
{
    s.writeUInt16(1, "iSpindleID", static_cast<std::uint16_t>(iSpindleID));
    writeEnumeration16(s, 2, "TighteningReportStatus", TighteningReportStatus);
    s.writeUInt8(3, "uiNbDigit", static_cast<std::uint8_t>(uiNbDigit));
}

void TighteningStepResultBySpindle::unserializeAttributes(Serializer& s)
{
    // The stored type is narrower than the member, so the value is read into a local. When the
    // read reports false, the member keeps its value.
    std::uint16_t spindle = 0;
    if (s.readUInt16(1, "iSpindleID", spindle))
        iSpindleID = spindle;
    readEnumeration16(*this, "TighteningStepResultBySpindle",
                      "TighteningStepResultBySpindle::unserializeAttributes", s, 2, "TighteningReportStatus",
                      -2, 2, Enum_TIGHT_MES_NOT_STARTED, "Enum_TIGHT_MES_NOT_STARTED",
                      TighteningReportStatus);
    std::uint8_t digits = 0;
    if (s.readUInt8(3, "uiNbDigit", digits))
        uiNbDigit = digits;
}

void TighteningStepResultBySpindle::serializeRelations(Serializer& s)
{
    s.writeRelation("itsSpindleActionResult", &itsSpindleActionResult);
}

Serializable* TighteningStepResultBySpindle::unserializeGetCompositionPointer(const std::string& role,
                                                                              const std::string& className,
                                                                              int, bool&)
{
    // Gives the address of the embedded member, so the nested object is filled in place. It
    // belongs to this object and must not be deleted by the receiver.
    if (role == "itsSpindleActionResult" && className == "SpindleActionResult")
        return &itsSpindleActionResult;
    return nullptr;
}
