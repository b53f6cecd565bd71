/*
 * Turns a result object tree into a flat, ordered list of text lines and finds where two such
 * lists part. Control starts in `of`, which writes the general fields, then hands the parts of the
 * tree to helpers that append to the same `Lines` object. A path prefix grows on the way down, so
 * a value deep in a step still names its place. Links are written as positions or short words
 * instead of addresses, which lets two separately built trees compare equal. `firstDifference`
 * pairs lines by position, so the order in which lines are added is part of the comparison.
 */
#pragma once

#include "BatchActionResults.h"
#include "LooseningResult.h"
#include "LooseningResultBySpindle.h"
#include "QZXMLProcessInfos.h"
#include "Result.h"
#include "SpindleParams.h"
#include "TightCode.h"
#include "TighteningResult.h"
#include "TighteningResultBySpindle.h"
#include "TighteningResultByStep.h"
#include "TighteningStepResultBySpindle.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

// Every value a result shows through its getters, one "path=value" line each, links as the places of
// the objects they lead to. Two results that hold the same values give the same lines, so a test
// comparing them names the first field that differs.
namespace resultfields
{
class Lines
{
public:
    // Formats through a default stream: a bool becomes 1 or 0, and a floating-point value gets at
    // most six significant digits, so 12.5 under "p" gives "p=12.5".
    template <class T> void add(const std::string& path, const T& value)
    {
        std::ostringstream line;
        line << path << '=' << value;
        lines.push_back(line.str());
    }
    std::vector<std::string> lines;
};

// A null id still yields a line, so an id present on one side only shows as a difference of value
// and doesn't shift the lines after it. Key 7, format 2 and hex text "0A" give "7/2/0A".
inline void uid(Lines& out, const std::string& path, const UniqueIdentifier* id)
{
    if (!id)
        return out.add(path, "none");
    out.add(path,
            std::to_string(id->getKey()) + "/" + std::to_string(id->getFormat()) + "/" + id->getHexString());
}

// "none", or where the step result is in t: "<step>.<spindle result>".
inline std::string placeOf(const TighteningResult& t, const TighteningStepResultBySpindle* stepResult)
{
    if (!stepResult)
        return "none";
    const std::vector<TighteningResultByStep*> steps = t.getItsTighteningResultByStep();
    for (std::size_t i = 0; i < steps.size(); ++i)
    {
        const std::vector<TighteningStepResultBySpindle*> list =
            steps[i]->getItsTighteningStepResultBySpindle();
        // Compares addresses, not contents: two step results with equal values stay distinct. The
        // first entry of the second step is "1.0".
        const auto at = std::find(list.begin(), list.end(), stepResult);
        if (at != list.end())
            return std::to_string(i) + "." + std::to_string(at - list.begin());
    }
    // A link that is set but leads to none of t's steps. The pointer itself is never dereferenced
    // here, only compared.
    return "outside";
}

// `p` must already end in its separator, since the field names are appended directly to it.
inline void actionResult(Lines& out, const std::string& p, const SpindleActionResult& a)
{
// The field lists are macros that call the one passed to them once per entry: `#key` becomes the
// printed name and `cap` completes the getter's name. An entry added to a list therefore gets its
// line with no change here, provided its getter exists.
#define RESULTFIELDS_FLAG(index, key, cap, word) out.add(p + #key, a.get##cap());
    OVIK_SPINDLE_ACTION_FLAGS(RESULTFIELDS_FLAG)
#undef RESULTFIELDS_FLAG
#define RESULTFIELDS_VALUE(index, key, cap) out.add(p + #key, a.get##cap());
    OVIK_SPINDLE_ACTION_VALUES(RESULTFIELDS_VALUE)
    OVIK_SPINDLE_ACTION_ZTA_VALUES(RESULTFIELDS_VALUE)
#undef RESULTFIELDS_VALUE
#define RESULTFIELDS_ENUM(index, key, cap, def, lo, hi, name) out.add(p + #key, a.get##cap());
    OVIK_SPINDLE_ACTION_ENUMS(RESULTFIELDS_ENUM)
#undef RESULTFIELDS_ENUM
    out.add(p + "iPulseCount", a.getIPulseCount());
    out.add(p + "rRefTorqueRate", a.getRRefTorqueRate());
    out.add(p + "rYieldRatioPercentage", a.getRYieldRatioPercentage());
    // Dereferenced unchecked, so the action result must have its trend object.
    const SpindleActionTrend& trend = *a.getItsSpindleActionTrend();
#define RESULTFIELDS_TREND(index, key, cap) out.add(p + #key, trend.get##cap());
    OVIK_SPINDLE_TRENDS(RESULTFIELDS_TREND)
#undef RESULTFIELDS_TREND
    out.add(p + "toolDefault", a.getItsToolDefault() != nullptr);
    out.add(p + "driveDefault", a.getItsDriveDefault() != nullptr);
}

inline void tightening(Lines& out, TighteningResult& t)
{
    out.add("t.uiCycleId", t.getUiCycleId());
    out.add("t.bIsCycleStartTorqueReached", t.getBIsCycleStartTorqueReached());
    uid(out, "t.uidPsetPar", t.getItsUid_PsetPar());
    const SocketUsed& sockets = *t.getItsSocketUsed();
    out.add("t.socket.uiDeviceID", sockets.getUiDeviceID());
    out.add("t.socket.uiSocketPosition", sockets.getUiSocketPosition());
    out.add("t.socket.default", sockets == SocketUsed());
    const std::vector<TighteningResultBySpindle*> spindles = t.getItsTighteningResultBySpindle();
    // The count goes before the entries, so lists of unequal length differ first at a line such as
    // "t.spindles=1 against t.spindles=2" and not at some shifted field.
    out.add("t.spindles", spindles.size());
    for (std::size_t k = 0; k < spindles.size(); ++k)
    {
        const TighteningResultBySpindle& s = *spindles[k];
        const std::string p = "t.spindle" + std::to_string(k) + ".";
        out.add(p + "uiSpindleID", s.getUiSpindleID());
        out.add(p + "tReport", s.getTReport());
        out.add(p + "tStopSource", s.getTStopSource());
        out.add(p + "iPulseCount", s.getIPulseCount());
        out.add(p + "bReserved", s.getBReserved());
        out.add(p + "uiReserved", s.getUiReserved());
        // Three outcomes: "none" without the object, otherwise its flag as a number.
        out.add(p + "anok", s.getItsANOKInfoBySpindle()
                                ? std::to_string(s.getItsANOKInfoBySpindle()->getBRejectedANOKGroupOfTools())
                                : "none");
        out.add(p + "refStep", placeOf(t, s.getItsRefStepResult()));
    }
    const std::vector<TighteningResultByStep*> steps = t.getItsTighteningResultByStep();
    out.add("t.steps", steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i)
    {
        const TighteningResultByStep& step = *steps[i];
        const std::string p = "t.step" + std::to_string(i) + ".";
        out.add(p + "iIdStep", step.getIIdStep());
        out.add(p + "uiExecIndex", step.getUiExecIndex());
        out.add(p + "bKeepWhenUnreferenced", step.bKeepWhenUnreferenced);
        out.add(p + "bExtracted", int(step.bExtracted));
        const std::vector<TighteningStepResultBySpindle*> list = step.getItsTighteningStepResultBySpindle();
        out.add(p + "spindleResults", list.size());
        for (std::size_t j = 0; j < list.size(); ++j)
        {
            const TighteningStepResultBySpindle& r = *list[j];
            const std::string q = p + std::to_string(j) + ".";
            out.add(q + "iSpindleID", r.getISpindleID());
            out.add(q + "TighteningReportStatus", r.getTighteningReportStatus());
            out.add(q + "uiNbDigit", r.getUiNbDigit());
            // Checks the link back from the spindle result to the step whose list it was found in.
            out.add(q + "owner", r.getItsTighteningResultByStep() == &step);
            out.add(q + "inMapOf", r.getItsTighteningResult() == &t ? "this"
                                   : r.getItsTighteningResult()     ? "other"
                                                                    : "none");
            // The link is printed as a position in t's own spindle list: the second spindle gives
            // "1", one outside the list "other", a null link "none".
            const auto bySpindle =
                std::find(spindles.begin(), spindles.end(), r.getItsTighteningResultBySpindle());
            out.add(q + "refOf", r.getItsTighteningResultBySpindle() == nullptr ? std::string("none")
                                 : bySpindle == spindles.end()
                                     ? std::string("other")
                                     : std::to_string(bySpindle - spindles.begin()));
            // With `q` as prefix, the fields of the second spindle result in the first step start
            // with "t.step0.1.".
            actionResult(out, q, *r.getItsSpindleActionResult());
        }
    }
    out.add("t.map", t.getNbLastExecutedStepResultBySpindle());
    // The key is in the path and the value is the place in the steps, so an entry for key 3 held
    // by step 1, position 0 reads "t.map.3=1.0".
    for (const auto& [key, held] : t.getItsLastExecutedStepResultBySpindle())
        out.add("t.map." + std::to_string(key), placeOf(t, held));
}

inline void processInfos(Lines& out, const QZXMLProcessInfos* infos)
{
    if (!infos)
        return out.add("qzxml", "none");
// Here the prefix is a literal that joins `#key` at compile time, and the getter is reached
// through a pointer already checked for null.
#define RESULTFIELDS_ITEM(index, key, cap) out.add("qzxml." #key, infos->get##cap());
    OVIK_QZXML_TEXTS_1(RESULTFIELDS_ITEM)
    OVIK_QZXML_NUMBERS_1(RESULTFIELDS_ITEM)
    OVIK_QZXML_TEXTS_2(RESULTFIELDS_ITEM)
    OVIK_QZXML_NUMBERS_2(RESULTFIELDS_ITEM)
#undef RESULTFIELDS_ITEM
    out.add("qzxml.GRS_uiGNR", infos->getGRS_uiGNR());
    out.add("qzxml.ePRSorGRS", infos->getEPRSorGRS());
    // The spindle data and the excluded tools have no getter: equality with a new record covers them.
    out.add("qzxml.asNew", *infos == QZXMLProcessInfos());
}

inline std::vector<std::string> of(Result& r)
{
    Lines out;
    out.add("tenumBatchStatus", r.getTenumBatchStatus());
    out.add("tenumGeneralStatus", r.getTenumGeneralStatus());
    out.add("timeBegining", r.getTimeBegining().getSeconds());
    out.add("timeEnd", r.getTimeEnd().getSeconds());
    out.add("uiBatchCount", r.getUiBatchCount());
    out.add("uiBatchCountNOK", r.getUiBatchCountNOK());
    out.add("uiBatchSize", r.getUiBatchSize());
    out.add("uiIdAP", r.getUiIdAP());
    out.add("uiIdRes", r.getUiIdRes());
    out.add("uiAdditionalId", r.getUiAdditionalId());
    out.add("uiJobSequenceNb", r.getUiJobSequenceNb());
    out.add("uiIdTightStation", r.getUiIdTightStation());
    out.add("iEvolutiveTUId", r.getIEvolutiveTUId());
    out.add("uiVersion", r.getUiVersion());
    out.add("tTypeTU", r.getTTypeTU());
    out.add("uiIdResExt", r.getUiIdResExt());
    out.add("sAuxText", r.getSAuxText());
    out.add("uiAuxValue", r.getUiAuxValue());
    uid(out, "uid", r.getItsUid());
    uid(out, "uidAPRes", r.getItsUid_APRes());
    const TightUnitParams& unit = *r.getItsTightUnitParams();
    out.add("unit", unit.getSControllerSerialNumber() + "/" + unit.getSTightUnitComment() + "/" +
                        unit.getSTightUnitName());
    // The curves share one path without an index; their order in the list tells them apart.
    for (UniqueIdentifier* curve : r.getItsUid_CrvRes())
        uid(out, "curve", curve);
    for (TightCode* code : r.getItsTightCode())
        out.add("code", std::to_string(code->getUiTightCodeNbr()) + "/" + code->getSCode() + "/" +
                            code->getSComment() + "/" + code->getSName());
    // Only the number of references is recorded, not what they lead to.
    out.add("codeRefs", r.getItsTightCodeRef().size());
    for (LedState* leds : r.getItsLedState())
        out.add("leds",
                std::to_string(leds->getISpindleID()) + "/" + std::to_string(leds->getBGreenLedState()) +
                    std::to_string(leds->getBYellowLedState()) + std::to_string(leds->getBRedLedState()) +
                    std::to_string(leds->getBFourthLedState()));
    out.add("spindleParams", r.getItsSpindleParams().size());
    processInfos(out, r.getItsQZXMLProcessInfos());
    out.add("kind", r.getActionResultType());
    // Each kind-specific part is added only when its pointer is set; the "kind" line before them
    // shows a difference of kind first.
    if (TighteningResult* t = r.getTighteningResult())
        tightening(out, *t);
    if (LooseningResult* l = r.getLooseningResult())
    {
        out.add("l.uiCycleId", l->getUiCycleId());
        out.add("l.bRunReverseDone", l->getBRunReverseDone());
        for (LooseningResultBySpindle* s : l->getItsLooseningResultBySpindle())
        {
            const RunReverseReport& report = *s->getItsRunReverseReport();
            // `std::to_string` writes floating-point values with six decimals, 12.5 as
            // "12.500000", unlike the stream in `add`.
            out.add("l.spindle",
                    std::to_string(s->getISpindleID()) + "/" + std::to_string(s->getUiNbDigit()) + "/" +
                        std::to_string(report.getRTorque()) + "/" + std::to_string(report.getRAngle()) + "/" +
                        std::to_string(report.getBRunReverseDone()));
        }
    }
    if (BatchIncrementResult* b = r.getBatchIncrementResult())
    {
        out.add("b.uiCycleId", b->getUiCycleId());
        uid(out, "b.uidPsetPar", b->getItsUid_PsetPar());
    }
    return out.lines;
}

// "" when both hold the same lines, else the first that differs and its counterpart.
inline std::string firstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    // Runs to the longer list's end, so surplus lines count as a difference: {"x=1"} and {"x=1",
    // "y=2"} give "(none) against y=2".
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
    {
        const std::string x = i < a.size() ? a[i] : "(none)";
        const std::string y = i < b.size() ? b[i] : "(none)";
        if (x != y)
            return x + " against " + y;
    }
    return "";
}
} // namespace resultfields
