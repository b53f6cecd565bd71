/*
 * Converts a tool's raw run-reverse words into physical values, and copies, compares, stores and
 * reloads the outcome. convert fills the report from the words, using the tool parameters for
 * scaling and the status for fault records. The two fault records are optional and owned through
 * unique pointers, so assignment clones them and comparison looks at their contents. Reloading
 * fills the plain attributes by index and key, while the fault records are created on demand when
 * the reader asks where to put them.
 */
#include "RunReverseReport.h"

#include "ResultEnumerations.h"
#include "Serializer.h"
#include "TPMStatus.h"
#include "ToolParameters.h"

#include <cmath>
#include <cstdio>

namespace
{
const char* const kFile = "RunReverseReport";
constexpr double kTolerance = 0.0001;

// Makes target an independent copy of source, or empties it when source is null. A record already
// present is overwritten in place, so pointers handed out by the getters stay valid in that case.
template <class Record> void copyOwned(std::unique_ptr<Record>& target, const Record* source)
{
    if (!source)
    {
        target.reset();
        return;
    }
    if (!target)
        target = std::make_unique<Record>();
    *target = *source;
}

// Two absent records are equal, an absent and a present one are not, and two present ones are
// compared by content.
template <class Record> bool sameOwned(const Record* a, const Record* b)
{
    if (a == b)
        return true;
    if (!a || !b)
        return false;
    return *a == *b;
}

// Gives up to ten significant digits, so 12.5 prints as "12.5". The longest such text, with sign
// and exponent, fits well within the buffer.
std::string printed(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}
} // namespace

RunReverseReport::~RunReverseReport()
{
    itsDriveDefault.reset();
    itsToolDefault.reset();
}

RunReverseReport& RunReverseReport::operator=(const RunReverseReport& o)
{
    // Assigning a report to itself changes nothing. Otherwise the fault records are cloned, so the
    // two reports never share one.
    if (this == &o)
        return *this;
    bRunReverseDone = o.bRunReverseDone;
    rAngle = o.rAngle;
    rCurrent = o.rCurrent;
    rTorque = o.rTorque;
    iPulseCount = o.iPulseCount;
    tEnumStopSource = o.tEnumStopSource;
    copyOwned(itsToolDefault, o.itsToolDefault.get());
    copyOwned(itsDriveDefault, o.itsDriveDefault.get());
    return *this;
}

void RunReverseReport::initAttributes()
{
    // Also run by the constructor and reset. The pulse count starts at -1, which tells "not filled
    // in" from a count of zero.
    bRunReverseDone = false;
    rAngle = 0.0;
    rCurrent = 0.0;
    rTorque = 0.0;
    iPulseCount = -1;
    tEnumStopSource = Enum_STOP_SOURCE_UNKNOW;
    itsDriveDefault.reset();
    itsToolDefault.reset();
}

void RunReverseReport::copyAttributesTo(RunReverseReport* target) const
{
    // The self test matters: initAttributes on the target would otherwise wipe the source before
    // its values are read, and delete its fault records.
    if (!target || target == this)
        return;
    target->initAttributes();
    target->bRunReverseDone = bRunReverseDone;
    target->rAngle = rAngle;
    target->rCurrent = rCurrent;
    target->rTorque = rTorque;
    target->iPulseCount = iPulseCount;
    target->tEnumStopSource = tEnumStopSource;
}

bool RunReverseReport::operator==(const RunReverseReport& o) const
{
    if (bRunReverseDone != o.bRunReverseDone)
        return false;
    // Written as "not less than" so that a NaN on either side makes the reports differ; with a
    // plain "greater" test it would pass as equal. 10.00005 and 10.0 count as equal, 10.001 and
    // 10.0 do not.
    if (!(std::fabs(rAngle - o.rAngle) < kTolerance) || !(std::fabs(rCurrent - o.rCurrent) < kTolerance) ||
        !(std::fabs(rTorque - o.rTorque) < kTolerance))
        return false;
    if (tEnumStopSource != o.tEnumStopSource || iPulseCount != o.iPulseCount)
        return false;
    return sameOwned(itsToolDefault.get(), o.itsToolDefault.get()) &&
           sameOwned(itsDriveDefault.get(), o.itsDriveDefault.get());
}

void RunReverseReport::setItsToolDefault(ToolError* record)
{
    // Setting the record already held must do nothing, because reset with the same pointer would
    // delete it and keep a dangling one. Null drops the current record.
    if (record != itsToolDefault.get())
        itsToolDefault.reset(record);
}

void RunReverseReport::setItsDriveDefault(DriveError* record)
{
    if (record != itsDriveDefault.get())
        itsDriveDefault.reset(record);
}

void RunReverseReport::serializeAttributes(Serializer& s)
{
    s.writeBool(1, "bRunReverseDone", bRunReverseDone);
    s.writeDouble(2, "rAngle", rAngle, -1);
    s.writeDouble(3, "rCurrent", rCurrent, -1);
    s.writeDouble(4, "rTorque", rTorque, -1);
    // Index 6 goes out before index 5, and unserializeAttributes reads in the same sequence. Each
    // index and key must stay paired identically in both methods.
    s.writeInt32(6, "iPulseCount", iPulseCount);
    writeEnumeration16(s, 5, "tEnumStopSource", tEnumStopSource);
}

void RunReverseReport::unserializeAttributes(Serializer& s)
{
    s.readBool(1, "bRunReverseDone", bRunReverseDone);
    s.readDouble(2, "rAngle", rAngle);
    s.readDouble(3, "rCurrent", rCurrent);
    s.readDouble(4, "rTorque", rTorque);
    s.readInt32(6, "iPulseCount", iPulseCount);
    // The exclusive bounds -2 and 37 admit -1 to 36. The text after the fallback is only its name
    // for the log.
    readEnumeration16(*this, kFile, "RunReverseReport::unserializeAttributes", s, 5, "tEnumStopSource", -2,
                      37, Enum_STOP_SOURCE_UNKNOW, "Enum_STOP_SOURCE_UNKNOW", tEnumStopSource);
}

void RunReverseReport::serializeRelations(Serializer& s)
{
    s.writeRelation("itsToolDefault", itsToolDefault.get());
    s.writeRelation("itsDriveDefault", itsDriveDefault.get());
}

Serializable* RunReverseReport::unserializeGetCompositionPointer(const std::string& role,
                                                                 const std::string& className, int, bool&)
{
    // The stored class name is "ToolDefault" although the C++ type is ToolError, so both strings
    // belong to the stored form and must match what was written.
    if (role == "itsToolDefault" && className == "ToolDefault")
    {
        // A record from an earlier load is reused rather than replaced. The pointer returned
        // remains owned by the report.
        if (!itsToolDefault)
            itsToolDefault = std::make_unique<ToolError>();
        return itsToolDefault.get();
    }
    if (role == "itsDriveDefault" && className == "DriveDefault")
    {
        if (!itsDriveDefault)
            itsDriveDefault = std::make_unique<DriveError>();
        return itsDriveDefault.get();
    }
    // Unknown roles, or a known role with another class name, get no object.
    return nullptr;
}

int RunReverseReport::convert(const ToolParameters* tool, const TPMStatus& status,
                              const st_RunReverseResult* raw)
{
    if (!tool || !raw)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "RunReverseReport::convert",
                    " &aToolParameters = NULL or &aRunReverseResult = NULL");
        return 32;
    }
    const std::int32_t* w = raw->aiWord;
    bRunReverseDone = w[4] != 0;
    iPulseCount = w[6];
    // Without a reportable error the record already held is left as it is; only initAttributes,
    // assignment or the setter removes it.
    if (status.getItsToolDefault().isReportableErrorSet())
        copyOwned(itsToolDefault, &status.getItsToolDefault());
    if (status.getItsDriveDefault().isReportableErrorSet(false))
        copyOwned(itsDriveDefault, &status.getItsDriveDefault());
    // Stored without a range check, unlike in unserializeAttributes. A number outside -1 to 36 has
    // an empty text id.
    tEnumStopSource = w[0];
    rAngle = tool->getITMAngle(w[2]);
    rCurrent = tool->getITMCurrent(w[3]);
    rTorque = tool->getITMTorque(w[1], 0.0);

    KVR7_LOG_AT(
        *this, Loggable::ERROR, kFile, "convert",
        "RunReverseReport::convert(), AOU bRunReverseDone = " << (bRunReverseDone ? "true" : "false"));
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "convert",
                "RunReverseReport::convert(), AOU tEnumStopSource = " << tEnumStopSource);
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "convert",
                "RunReverseReport::convert(), AOU rAngle = " << printed(rAngle));
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "convert",
                "RunReverseReport::convert(), AOU rCurrent = " << printed(rCurrent));
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "convert",
                "RunReverseReport::convert(), AOU rTorque = " << printed(rTorque));
    return 0;
}
