#pragma once

#include "RecordAccessors.h"
#include "Serializable.h"
#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// The per-spindle values of a customer process-data block. Set by reading.
class QZXMLSpindleDatas : public Serializable
{
public:
    QZXMLSpindleDatas() = default;
    explicit QZXMLSpindleDatas(std::uint32_t knr) : uiKNR(knr) {}

    std::string getClassName() const override { return "QZXMLSpindleDatas"; }
    void resetAttributes() override { reset(); }
    virtual void reset() { *this = QZXMLSpindleDatas(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    bool operator==(const QZXMLSpindleDatas& other) const
    {
        return uiKNR == other.uiKNR && sTAP == other.sTAP && sTNR == other.sTNR && sVAR == other.sVAR;
    }
    bool operator!=(const QZXMLSpindleDatas& other) const { return !(*this == other); }

private:
    std::string sTAP;
    std::string sTNR;
    std::string sVAR;
    std::uint32_t uiKNR = 0;
};

// The text items of a process-data record: (index, key, accessor name).
#define OVIK_QZXML_TEXTS_1(X)                                                                                \
    X(1, PID_sPI1, PID_sPI1)                                                                                 \
    X(2, PID_sPI2, PID_sPI2)                                                                                 \
    X(3, PID_sPRT, PID_sPRT)                                                                                 \
    X(4, PID_sSEQ, PID_sSEQ)                                                                                 \
    X(5, PID_sSTC, PID_sSTC)                                                                                 \
    X(6, PRS_sNUT, PRS_sNUT)                                                                                 \
    X(7, PRS_sTAP, PRS_sTAP)                                                                                 \
    X(8, PRS_sTNR, PRS_sTNR)                                                                                 \
    X(9, PRS_sVAR, PRS_sVAR)
#define OVIK_QZXML_NUMBERS_1(X)                                                                              \
    X(10, PRS_uiKNR, PRS_uiKNR)                                                                              \
    X(11, uiMNO, UiMNO)                                                                                      \
    X(12, PRS_uiPRG, PRS_uiPRG)                                                                              \
    X(13, uiSIO, UiSIO)
#define OVIK_QZXML_TEXTS_2(X)                                                                                \
    X(14, SID_sCNR, SID_sCNR)                                                                                \
    X(15, SID_sCOM, SID_sCOM)                                                                                \
    X(16, SID_sFAP, SID_sFAP)                                                                                \
    X(17, SID_sFNR, SID_sFNR)                                                                                \
    X(18, SID_sWID, SID_sWID)                                                                                \
    X(19, sVNR, SVNR)
#define OVIK_QZXML_NUMBERS_2(X)                                                                              \
    X(20, uiCIO, UiCIO)                                                                                      \
    X(21, uiCNO, UiCNO)

// A block of customer process data that a tool sends with a result: named
// text and number items and, in the GRS form, per-spindle values.
class QZXMLProcessInfos : public SerializableCompatiblePersistentItem
{
public:
    QZXMLProcessInfos() { reset(); }
    QZXMLProcessInfos(const QZXMLProcessInfos& other) = default;
    QZXMLProcessInfos& operator=(const QZXMLProcessInfos& other) = default;
    ~QZXMLProcessInfos() override = default;

    std::string getClassName() const override { return "QZXMLProcessInfos"; }
    void resetAttributes() override { reset(); }
    // Texts "#N/A#", numbers 777777, GRS enabled, no spindle data.
    virtual void reset();
    // The GRS items and the spindle data only while GRS is enabled.
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

    void disableGRS() { bGRSEnabled = false; }
    // bGRSEnabled takes no part.
    bool operator==(const QZXMLProcessInfos& other) const;
    bool operator!=(const QZXMLProcessInfos& other) const { return !(*this == other); }

#define OVIK_QZXML_TEXT_ACCESSORS(index, key, cap) OVIK_TEXT_ACCESSORS(key, cap)
#define OVIK_QZXML_NUMBER_ACCESSORS(index, key, cap) OVIK_VALUE_ACCESSORS(std::uint32_t, key, cap)
    OVIK_QZXML_TEXTS_1(OVIK_QZXML_TEXT_ACCESSORS)
    OVIK_QZXML_NUMBERS_1(OVIK_QZXML_NUMBER_ACCESSORS)
    OVIK_QZXML_TEXTS_2(OVIK_QZXML_TEXT_ACCESSORS)
    OVIK_QZXML_NUMBERS_2(OVIK_QZXML_NUMBER_ACCESSORS)
#undef OVIK_QZXML_TEXT_ACCESSORS
#undef OVIK_QZXML_NUMBER_ACCESSORS
    OVIK_VALUE_ACCESSORS(std::uint32_t, GRS_uiGNR, GRS_uiGNR)
    OVIK_VALUE_ACCESSORS(std::int32_t, ePRSorGRS, EPRSorGRS)

private:
#define OVIK_QZXML_TEXT_FIELD(index, key, cap) std::string key;
#define OVIK_QZXML_NUMBER_FIELD(index, key, cap) std::uint32_t key = 0;
    OVIK_QZXML_TEXTS_1(OVIK_QZXML_TEXT_FIELD)
    OVIK_QZXML_NUMBERS_1(OVIK_QZXML_NUMBER_FIELD)
    OVIK_QZXML_TEXTS_2(OVIK_QZXML_TEXT_FIELD)
    OVIK_QZXML_NUMBERS_2(OVIK_QZXML_NUMBER_FIELD)
#undef OVIK_QZXML_TEXT_FIELD
#undef OVIK_QZXML_NUMBER_FIELD
    std::uint32_t GRS_uiGNR = 0;
    std::int32_t ePRSorGRS = 0;
    std::vector<std::int32_t> vExcludedToolsForGRS;
    bool bGRSEnabled = true;
    // A deque: the reader fills each element it appended while appending more.
    std::deque<QZXMLSpindleDatas> aSpindleDatas;
};
