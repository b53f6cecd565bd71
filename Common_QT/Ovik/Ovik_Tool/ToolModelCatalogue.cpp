#include "ToolModelCatalogue.h"

#include "OvikUtils.h"

namespace
{
struct Row
{
    const char* name;
    const char* partNumber;
    float maxTorque;
    bool reducedSpeed;
    int id;
};

// Sample models of the supported tool families; "-W" and "_RE" are the Wi-Fi models.
const Row kModels[] = {
    {"OVK-S 2.5", "9510001037", 2.5f, false, 1},     {"OVK-S 6", "9510002074", 6, false, 2},
    {"OVK-S 8", "9510003111", 8, false, 3},          {"OVK-S 12", "9510004148", 12, false, 4},
    {"OVK-S 2.5-W", "9510011407", 2.5f, false, 11},  {"OVK-S 6-W", "9510012444", 6, false, 12},
    {"OVK-S 8-W", "9510013481", 8, false, 13},       {"OVK-S 12-W", "9510014518", 12, false, 14},
    {"OVK-S 2.5_RE", "9510021777", 2.5f, false, 21}, {"OVK-S 6_RE", "9510022814", 6, false, 22},
    {"OVK-S 8_RE", "9510023851", 8, false, 23},      {"OVK-S 12_RE", "9510024888", 12, false, 24},
    {"OVK-P 6", "9510031147", 6, false, 31},         {"OVK-P 8", "9510032184", 8, false, 32},
    {"OVK-P 12", "9510033221", 12, false, 33},       {"OVK-P 15", "9510034258", 15, false, 34},
    {"OVK-P 6-W", "9510041517", 6, false, 41},       {"OVK-P 8-W", "9510042554", 8, false, 42},
    {"OVK-P 12-W", "9510043591", 12, false, 43},     {"OVK-P 15-W", "9510044628", 15, false, 44},
    {"OVK-P 6_RE", "9510051887", 6, false, 51},      {"OVK-P 8_RE", "9510052924", 8, false, 52},
    {"OVK-P 12_RE", "9510053961", 12, false, 53},    {"OVK-P 15_RE", "9510054998", 15, false, 54},
    {"OVK-A 7", "9510061257", 7, false, 61},         {"OVK-A 12", "9510062294", 12, false, 62},
    {"OVK-A 15", "9510063331", 15, false, 63},       {"OVK-A 15H", "9510064368", 15, true, 64},
    {"OVK-A 30", "9510065405", 30, true, 65},        {"OVK-A 45", "9510066442", 45, true, 66},
    {"OVK-A 60", "9510067479", 60, true, 67},        {"OVK-A 30-W", "9510071627", 30, true, 71},
    {"OVK-A 45-W", "9510072664", 45, true, 72},      {"OVK-A 7_RE", "9510081997", 7, false, 81},
    {"OVK-A 12_RE", "9510082034", 12, false, 82},    {"OVK-A 15_RE", "9510083071", 15, false, 83},
    {"OVK-A 30_RE", "9510084108", 30, true, 84},     {"OVK-A 45_RE", "9510085145", 45, true, 85},
    {"OVK-A 60_RE", "9510086182", 60, true, 86},     {"OVK-KZT 2.5", "9510091367", 2.5f, false, 91},
    {"OVK-KZT 6", "9510092404", 6, false, 92},       {"OVK-KZT 8", "9510093441", 8, false, 93},
    {"OVK-KZT 12", "9510094478", 12, false, 94},     {"OVK-KZT 8_RE", "9510101737", 8, false, 101},
    {"OVK-C 12", "9510111107", 12, false, 111},      {"OVK-C 15", "9510112144", 15, false, 112},
    {"OVK-C 30", "9510113181", 30, true, 113},       {"OVK-C 45", "9510114218", 45, true, 114},
    {"OVK-SL 2.5", "9510121477", 2.5f, false, 121},  {"OVK-SL 6", "9510122514", 6, false, 122},
    {"OVK-SL 7", "9510123551", 7, false, 123},       {"OVK-SL 8", "9510124588", 8, false, 124},
    {"OVK-SL 12", "9510125625", 12, false, 125},     {"OVK-SL 15", "9510126662", 15, false, 126},
    {"OVK-PT 2.5", "9510131847", 2.5f, false, 131},  {"OVK-PT 6", "9510132884", 6, false, 132},
    {"OVK-PT 7", "9510133921", 7, false, 133},       {"OVK-PT 8", "9510134958", 8, false, 134},
    {"OVK-PT 12", "9510135995", 12, false, 135},     {"OVK-PT 15", "9510136032", 15, false, 136},
    {"OVK-AC 7", "9510141217", 7, false, 141},       {"OVK-AC 8", "9510142254", 8, false, 142},
    {"OVK-AC 12", "9510143291", 12, false, 143},     {"OVK-AC 15", "9510144328", 15, false, 144},
    {"OVK-AC 30", "9510145365", 30, true, 145},      {"OVK-SX 2.5", "9510151587", 2.5f, false, 151},
    {"OVK-SX 6", "9510152624", 6, false, 152},       {"OVK-SX 7", "9510153661", 7, false, 153},
    {"OVK-SX 8", "9510154698", 8, false, 154},       {"OVK-SX 12", "9510155735", 12, false, 155},
    {"OVK-SX 30", "9510156772", 30, true, 156},      {"OVK-AX 30", "9510161957", 30, true, 161},
    {"OVK-AX 45", "9510162994", 45, true, 162},      {"OVK-AX 60", "9510174438", 60, true, 174},
};
} // namespace

ToolModelCatalogue& ToolModelCatalogue::instance()
{
    static ToolModelCatalogue catalogue;
    return catalogue;
}

const ToolModelCatalogue::Model* ToolModelCatalogue::findByName(const QString& sText)
{
    fill();
    const ToolModelCatalogue& catalogue = instance();
    return findById(catalogue.m_byKey.value(OvikUtils::modelKey(sText), -1));
}

const ToolModelCatalogue::Model* ToolModelCatalogue::findById(int iId)
{
    fill();
    const ToolModelCatalogue& catalogue = instance();
    const auto found = catalogue.m_byId.constFind(iId);
    return found != catalogue.m_byId.constEnd() ? &found.value() : nullptr;
}

void ToolModelCatalogue::addModel(const QString& sName, const QString& sPartNumber, float fMaxTorque,
                                  bool bReducedSpeed, int iId)
{
    Model model;
    model.sName = sName;
    model.sKey = OvikUtils::modelKey(sName);
    model.sPartNumber = sPartNumber;
    model.fMaxTorque = fMaxTorque;
    model.iId = iId;
    model.bReducedSpeed = bReducedSpeed;
    ToolModelCatalogue& catalogue = instance();
    catalogue.m_byId.insert(iId, model);
    catalogue.m_byKey.insert(model.sKey, iId);
}

void ToolModelCatalogue::fill()
{
    if (!instance().m_byId.isEmpty())
    {
        return;
    }
    for (const Row& row : kModels)
    {
        addModel(QString::fromLatin1(row.name), QString::fromLatin1(row.partNumber), row.maxTorque,
                 row.reducedSpeed, row.id);
    }
}
