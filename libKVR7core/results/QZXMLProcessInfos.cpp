#include "QZXMLProcessInfos.h"

#include "Serializer.h"

namespace
{
const char* const kAbsentText = "#N/A#";
constexpr std::uint32_t kAbsentNumber = 777777;
} // namespace

void QZXMLSpindleDatas::serializeAttributes(Serializer& s)
{
    s.writeText(0, "sTAP", sTAP);
    s.writeText(1, "sTNR", sTNR);
    s.writeText(2, "sVAR", sVAR);
    s.writeUInt32(3, "uiKNR", uiKNR);
}

void QZXMLSpindleDatas::unserializeAttributes(Serializer& s)
{
    s.readText(0, "sTAP", sTAP);
    s.readText(1, "sTNR", sTNR);
    s.readText(2, "sVAR", sVAR);
    s.readUInt32(3, "uiKNR", uiKNR);
}

void QZXMLProcessInfos::reset()
{
#define OVIK_QZXML_RESET_TEXT(index, key, cap) key = kAbsentText;
#define OVIK_QZXML_RESET_NUMBER(index, key, cap) key = kAbsentNumber;
    OVIK_QZXML_TEXTS_1(OVIK_QZXML_RESET_TEXT)
    OVIK_QZXML_NUMBERS_1(OVIK_QZXML_RESET_NUMBER)
    OVIK_QZXML_TEXTS_2(OVIK_QZXML_RESET_TEXT)
    OVIK_QZXML_NUMBERS_2(OVIK_QZXML_RESET_NUMBER)
#undef OVIK_QZXML_RESET_TEXT
#undef OVIK_QZXML_RESET_NUMBER
    bGRSEnabled = true;
    ePRSorGRS = 0;
    GRS_uiGNR = kAbsentNumber;
    aSpindleDatas.clear();
    vExcludedToolsForGRS.clear();
}

void QZXMLProcessInfos::serializeAttributes(Serializer& s)
{
#define OVIK_QZXML_WRITE_TEXT(index, key, cap) s.writeText(index, #key, key);
#define OVIK_QZXML_WRITE_NUMBER(index, key, cap) s.writeUInt32(index, #key, key);
    OVIK_QZXML_TEXTS_1(OVIK_QZXML_WRITE_TEXT)
    OVIK_QZXML_NUMBERS_1(OVIK_QZXML_WRITE_NUMBER)
    OVIK_QZXML_TEXTS_2(OVIK_QZXML_WRITE_TEXT)
    OVIK_QZXML_NUMBERS_2(OVIK_QZXML_WRITE_NUMBER)
#undef OVIK_QZXML_WRITE_TEXT
#undef OVIK_QZXML_WRITE_NUMBER
    if (!bGRSEnabled)
        return;
    s.writeUInt32(22, "GRS_uiGNR", GRS_uiGNR);
    s.writeInt32(23, "ePRSorGRS", ePRSorGRS);
    s.writeInt32Array(24, "vExcludedToolsForGRS", vExcludedToolsForGRS);
}

void QZXMLProcessInfos::unserializeAttributes(Serializer& s)
{
#define OVIK_QZXML_READ_TEXT(index, key, cap) s.readText(index, #key, key);
#define OVIK_QZXML_READ_NUMBER(index, key, cap) s.readUInt32(index, #key, key);
    OVIK_QZXML_TEXTS_1(OVIK_QZXML_READ_TEXT)
    OVIK_QZXML_NUMBERS_1(OVIK_QZXML_READ_NUMBER)
    OVIK_QZXML_TEXTS_2(OVIK_QZXML_READ_TEXT)
    OVIK_QZXML_NUMBERS_2(OVIK_QZXML_READ_NUMBER)
#undef OVIK_QZXML_READ_TEXT
#undef OVIK_QZXML_READ_NUMBER
    s.readUInt32(22, "GRS_uiGNR", GRS_uiGNR);
    s.readInt32(23, "ePRSorGRS", ePRSorGRS);
    s.readInt32Array(24, "vExcludedToolsForGRS", vExcludedToolsForGRS);
}

void QZXMLProcessInfos::serializeRelations(Serializer& s)
{
    if (!bGRSEnabled)
        return;
    std::vector<Serializable*> parts;
    for (QZXMLSpindleDatas& data : aSpindleDatas)
        parts.push_back(&data);
    s.writeRelationArray("aSpindleDatas", parts);
}

Serializable* QZXMLProcessInfos::unserializeGetCompositionPointer(const std::string& role,
                                                                  const std::string& className, int, bool&)
{
    if (role != "aSpindleDatas" || className != "QZXMLSpindleDatas")
        return nullptr;
    aSpindleDatas.emplace_back();
    return &aSpindleDatas.back();
}

bool QZXMLProcessInfos::operator==(const QZXMLProcessInfos& o) const
{
#define OVIK_QZXML_EQUAL(index, key, cap)                                                                    \
    if (key != o.key)                                                                                        \
        return false;
    OVIK_QZXML_TEXTS_1(OVIK_QZXML_EQUAL)
    OVIK_QZXML_NUMBERS_1(OVIK_QZXML_EQUAL)
    OVIK_QZXML_TEXTS_2(OVIK_QZXML_EQUAL)
    OVIK_QZXML_NUMBERS_2(OVIK_QZXML_EQUAL)
#undef OVIK_QZXML_EQUAL
    return ePRSorGRS == o.ePRSorGRS && GRS_uiGNR == o.GRS_uiGNR && aSpindleDatas == o.aSpindleDatas &&
           vExcludedToolsForGRS == o.vExcludedToolsForGRS;
}
