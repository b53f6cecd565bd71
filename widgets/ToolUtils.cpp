// Core headers first: they declare a member named like the emit keyword of Qt.
#include "MarkUpPSBuffer.h"
#include "SpindleParamReadingReplyData.h"
#include "ToolParameters.h"

#include "ToolUtils.h"

#include "AppFolder.h"
#include "ErrorMessageUtils.h"
#include "QuotedText.h"
#include "ShortFuncInfo.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QtDebug>
#include <algorithm>
#include <limits>
#include <vector>

namespace
{
enum ToolFamily
{
    FAMILY_KVR2 = 2,
    FAMILY_KVR7 = 3,
    FAMILY_HALQ_COM = 4,
    FAMILY_HALQ_FLEX = 5,
    FAMILY_HALQ_ADVANCED = 6,
    FAMILY_OVIK_WIFI = 7,
    FAMILY_TORQUE_WRENCH = 8
};

const int kFixtureToolType = 3;

// The characteristics of a tool, or null after the critical line of the asking predicate.
const ToolCharacteristics* characteristicsOf(const ToolParameters& tool, const char* function)
{
    const ToolCharacteristics* c = tool.getItsToolCharacteristics();
    if (!c)
        qCritical() << shortFuncInfo(function) << "ToolCharacteristics not available";
    return c;
}

bool hasFamily(const ToolParameters& tool, int family, const char* function)
{
    const ToolCharacteristics* c = characteristicsOf(tool, function);
    return c && c->getTToolFamily() == family;
}

bool isAvailable(const ToolParameters* tool, const char* function)
{
    if (!tool)
        qCritical() << shortFuncInfo(function) << "ToolParameters not available";
    return tool != nullptr;
}

QStringList containing(const QStringList& names, const QString& code)
{
    return names.filter(code, Qt::CaseSensitive);
}

QStringList beginningWith(const QStringList& names, const QString& prefix)
{
    QStringList out;
    for (const QString& name : names)
        if (name.startsWith(prefix, Qt::CaseSensitive))
            out.append(name);
    return out;
}

void removeBeginningWith(QStringList& names, const QStringList& prefixes)
{
    names.erase(std::remove_if(names.begin(), names.end(),
                               [&](const QString& name)
                               {
                                   return std::any_of(prefixes.begin(), prefixes.end(),
                                                      [&](const QString& p)
                                                      { return name.startsWith(p, Qt::CaseSensitive); });
                               }),
                names.end());
}

void removeMatching(QStringList& names, const QRegularExpression& pattern)
{
    names.erase(std::remove_if(names.begin(), names.end(),
                               [&](const QString& name) { return pattern.match(name).hasMatch(); }),
                names.end());
}

int clampToInt(qint64 value)
{
    return static_cast<int>(
        std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

bool ToolUtils::isPulseMode(const ToolCharacteristics* pToolCharacteristics)
{
    if (!pToolCharacteristics)
    {
        qCritical().nospace() << shortFuncInfo(Q_FUNC_INFO) << " : pToolCharacteristics is NULL !";
        return false;
    }
    return pToolCharacteristics->getIsPulseSupported();
}

bool ToolUtils::isPulseTool(const ToolParameters* pToolParameters)
{
    if (!pToolParameters)
    {
        qCritical().nospace() << shortFuncInfo(Q_FUNC_INFO) << " : pToolParameters is NULL !";
        return false;
    }
    return isPulseMode(pToolParameters->getItsToolCharacteristics());
}

bool ToolUtils::isHalqComTool(const ToolParameters& toolParameters)
{
    return hasFamily(toolParameters, FAMILY_HALQ_COM, Q_FUNC_INFO);
}

bool ToolUtils::isHalqComTool(const ToolParameters* pToolParameters)
{
    return isAvailable(pToolParameters, Q_FUNC_INFO) && isHalqComTool(*pToolParameters);
}

bool ToolUtils::isHalqFlexTool(const ToolParameters& toolParameters)
{
    return hasFamily(toolParameters, FAMILY_HALQ_FLEX, Q_FUNC_INFO);
}

bool ToolUtils::isHalqFlexTool(const ToolParameters* pToolParameters)
{
    return isAvailable(pToolParameters, Q_FUNC_INFO) && isHalqFlexTool(*pToolParameters);
}

bool ToolUtils::isHalqAdvancedTool(const ToolParameters& toolParameters)
{
    return hasFamily(toolParameters, FAMILY_HALQ_ADVANCED, Q_FUNC_INFO);
}

bool ToolUtils::isHalqAdvancedTool(const ToolParameters* pToolParameters)
{
    return isAvailable(pToolParameters, Q_FUNC_INFO) && isHalqAdvancedTool(*pToolParameters);
}

bool ToolUtils::isHalqTool(const ToolParameters& toolParameters)
{
    return isHalqComTool(toolParameters) || isHalqFlexTool(toolParameters) ||
           isHalqAdvancedTool(toolParameters);
}

bool ToolUtils::isVoskaTool(const ToolParameters& toolParameters)
{
    const ToolCharacteristics* c = characteristicsOf(toolParameters, Q_FUNC_INFO);
    return c && c->getIsToolKVR2WithWinch();
}

bool ToolUtils::isVoskaTool(const ToolParameters* pToolParameters)
{
    return isAvailable(pToolParameters, Q_FUNC_INFO) && isVoskaTool(*pToolParameters);
}

bool ToolUtils::isGelcTool(const ToolParameters& toolParameters)
{
    const ToolCharacteristics* c = characteristicsOf(toolParameters, Q_FUNC_INFO);
    if (!c)
        return false;
    const bool fixture = c->getTToolType() == kFixtureToolType;
    const bool halqCom = isHalqComTool(toolParameters);
    return fixture && halqCom && !isPulseTool(&toolParameters);
}

bool ToolUtils::isGelcTool(const ToolParameters* pToolParameters)
{
    return isAvailable(pToolParameters, Q_FUNC_INFO) && isGelcTool(*pToolParameters);
}

bool ToolUtils::isLumaspanTool(const ToolParameters& toolParameters)
{
    return hasFamily(toolParameters, FAMILY_TORQUE_WRENCH, Q_FUNC_INFO);
}

bool ToolUtils::isToolEquippedWithDisplay(const ToolParameters& toolParameters)
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO);
    if (!isHalqTool(toolParameters))
        return false;
    const ToolCharacteristics* c = characteristicsOf(toolParameters, Q_FUNC_INFO);
    return c && !c->getIsToolDisplayNotSupported();
}

bool ToolUtils::isToolEquippedWithDisplay(const ToolParameters* pToolParameters)
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO);
    return isAvailable(pToolParameters, Q_FUNC_INFO) && isToolEquippedWithDisplay(*pToolParameters);
}

bool ToolUtils::isHalqSmallTool(const ToolParameters& toolParameters)
{
    return isHalqTool(toolParameters) && !isToolEquippedWithDisplay(toolParameters);
}

bool ToolUtils::isHalqSmallTool(const ToolParameters* pToolParameters)
{
    return isAvailable(pToolParameters, Q_FUNC_INFO) && isHalqSmallTool(*pToolParameters);
}

QString ToolUtils::readParams(int toolFamily, bool bAlternateName, bool bHighTorque)
{
    switch (toolFamily)
    {
    case 0:
        return tr("DCT_MOT_UNKNOWN");
    case FAMILY_KVR2:
        return bHighTorque ? QString("KVR2 ") + tr("DCT_MOT_HIGH_TORQUE") : QString("KVR2");
    case FAMILY_KVR7:
        return "KVR7";
    case FAMILY_HALQ_COM:
        return bAlternateName ? "KASPC" : "HalqCom";
    case FAMILY_HALQ_FLEX:
        return bAlternateName ? "KASP" : "Halq";
    case FAMILY_HALQ_ADVANCED:
        return bAlternateName ? "KASPA" : "HalqA";
    case FAMILY_OVIK_WIFI:
        return "O-VIK Wi-Fi";
    case FAMILY_TORQUE_WRENCH:
        return "DIGITAL WRENCH";
    default:
        qDebug() << "ToolUtils::readParams : Invalid Tool Family";
        return QString();
    }
}

QString ToolUtils::getSToolType(int toolType)
{
    switch (toolType)
    {
    case 0:
        return tr("DCT_MOT_PISTOL");
    case 1:
        return tr("DCT_MOT_STRAIGHT");
    case 2:
        return tr("DCT_MOT_ANGLEHEAD");
    case 3:
        return tr("DCT_MOT_FIXTURE");
    case 4:
        return tr("DCT_MOT_STATIC_ADDITIONAL_SENSOR");
    default:
        qDebug() << "ToolUtils::getSToolType : Invalid Tool Type" << toolType;
        return tr("DCT_MOT_UNKNOWN");
    }
}

QString ToolUtils::getSMotorType(int motorType)
{
    // Product data: the motor lines and their sizes.
    switch (motorType)
    {
    case 0:
        return tr("DCT_MOT_UNDEFINED");
    case 1:
        return "EM22-S";
    case 2:
        return "EM22-L";
    case 3:
        return "EM30-S";
    case 4:
        return "EM30-L";
    case 5:
        return "EM40-S";
    case 6:
        return "EM40-L";
    case 7:
        return "EX22";
    case 8:
        return "EX30";
    case 9:
        return "EX40";
    case 10:
        return "EX50";
    case 11:
        return "EX63";
    case 12:
        return "EX80";
    case 13:
        return "EX100";
    case 88:
        return "EB88";
    case 108:
    case 112:
        return "E36-22";
    case 109:
        return "E36-30";
    case 110:
        return "E36-40";
    case 401:
        return "E400-22";
    case 402:
        return "E400-30";
    case 403:
        return "E400-40";
    case 404:
        return "E400-50";
    case 405:
        return "E400-63";
    default:
        qDebug() << "ToolUtils::getSMotorType : Invalid Motor Type";
        return tr("DCT_MOT_UNDEFINED");
    }
}

QString ToolUtils::getDefaultModel(int toolKind)
{
    // Product data: one default model per kind of tool.
    switch (toolKind)
    {
    case 1:
    case 7:
        return "TORC-20";
    case 2:
    case 6:
        return "KASPC-20";
    case 4:
        return "OVIK-20";
    case 8:
        return "LUMASPAN-100";
    case 10:
        return "MIVC-MULTI";
    default:
        return QString();
    }
}

bool ToolUtils::hasListedModelPrefix(const QString& model)
{
    const QString lower = model.toLower();
    if (lower.left(3) == "miv")
        return true;
    const QString first4 = lower.left(4);
    return first4 == "tors" || first4 == "duns" || first4 == "kasp";
}

QVariant ToolUtils::getDefaultValue(int code)
{
    switch (code)
    {
    case 0:
    case 2:
        return QVariant(true);
    case 1:
        return QVariant(1.0);
    case 3:
        return QVariant(40);
    case 4:
        return QVariant(2);
    case 5:
        return QVariant(0);
    default:
        return QVariant(-1);
    }
}

void ToolUtils::getToolListFiltered(QStringList& list, bool bVariantFilter, bool bAVariants, bool bNemOnly,
                                    bool bStrict, bool bPalixTu, bool, bool bVardoCableTu)
{
    if (bVariantFilter)
    {
        const QStringList codes = bAVariants ? QStringList{"TORA", "MIVA", "KASPA"}
                                             : QStringList{"TORC", "MIVC", "KASPC", "TORS", "DUNS", "GELC"};
        QStringList result;
        for (const QString& code : codes)
            result += containing(list, code);
        list = result;
        return;
    }
    if (bPalixTu)
    {
        qDebug() << "ToolUtils::getToolListFiltered() : for PALIX TU";
        list = containing(list, "PALIX") + containing(list, "LUMASPAN");
        return;
    }
    if (bVardoCableTu)
    {
        qDebug() << "ToolUtils::getToolListFiltered() : for VARDO CABLE TU";
        const QStringList kept = beginningWith(list, "ULS");
        removeBeginningWith(list, {"TOR", "MIV", "KASP", "GELC", "NEM", "PALIX", "LUMASPAN", "WAZ"});
        removeMatching(list, QRegularExpression("^UL[A-Za-z]"));
        list += kept;
        list.sort(Qt::CaseSensitive);
        return;
    }
    if (bNemOnly)
    {
        list = containing(list, "NEM");
        return;
    }
    const QStringList kept = beginningWith(list, "SIB-YOT");
    removeBeginningWith(list, {"SIB", "TOR", "MIV", "KASP", "GELC", "NEM", "PALIX", "LUMASPAN"});
    list += kept;
    list.sort(Qt::CaseSensitive);
    if (bStrict)
    {
        removeBeginningWith(list, {"HUR", "WAZ"});
        removeMatching(list, QRegularExpression("^UL[A-Za-z]?F"));
    }
}

QString ToolUtils::readToolParametersFromLocalFile(const QString& sToolName)
{
    qDebug() << "ToolUtils::readToolParametersFromLocalFile() : sToolName =" << sToolName;
    QString result = "error";
    QString path;
    // A plain file name only: a name with a folder part could leave the two folders.
    const bool plainName = !sToolName.isEmpty() && !sToolName.contains('/') && !sToolName.contains('\\') &&
                           sToolName != "." && sToolName != "..";
    if (QCoreApplication::instance() && plainName)
    {
        path = AppFolder::resolve("toolparam/" + sToolName, AppFolder::ForRead);
        if (!QFileInfo::exists(path))
            path = AppFolder::resolve("toolcustom/" + sToolName, AppFolder::ForRead);
    }
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        QByteArray bytes = file.readAll();
        const int zero = bytes.indexOf('\0');
        if (zero >= 0)
            bytes.truncate(zero);
        result = QString::fromLatin1(bytes);
        file.close();
    }
    else
    {
        qCritical() << "ToolUtils::readToolParametersFromLocalFile() : error : can't open file !" << path;
        ErrorMessageUtils::DisplayErrorMessageBox(tr("DCT_MOT_CANT_OPEN_TOOL_FILE"));
    }
    return result;
}

QString ToolUtils::defaultParameterFile(int toolKind)
{
    return readToolParametersFromLocalFile("ToolParam_" + getDefaultModel(toolKind) + ".txt");
}

QString ToolUtils::defaultMultiKVR7CabledToolParameters()
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO);
    return defaultParameterFile(10);
}

QString ToolUtils::defaultToolParameters(int code, int kind, int variant)
{
    qDebug() << "ToolUtils::defaultToolParameters()";
    if (code <= 49)
        return (variant == 4 || variant == 6) ? defaultMultiKVR7CabledToolParameters()
                                              : defaultParameterFile(1);
    return kind == 8 ? defaultParameterFile(8) : defaultParameterFile(2);
}

bool ToolUtils::loadToolParameters(const SpindleParamReadingReplyData& reply, ToolParameters* pToolParameters)
{
    if (!pToolParameters)
    {
        qCritical() << "ToolUtils::loadToolParameters() : pToolParameters is NULL !";
        return false;
    }
    if (reply.getIVersion() > 8)
    {
        const RhpBinary binary = reply.getABinarySerializedToolParameters();
        const bool ok = pToolParameters->unserialize(binary, 0);
        if (!ok)
            qDebug() << "ToolUtils::loadToolParameters() : unserialize failed";
        return ok;
    }
    MarkUpPSBuffer buffer;
    buffer.setBuffer(reply.getSData());
    const int eError = pToolParameters->Load(buffer, 0);
    if (eError != 0)
    {
        qCritical() << "ToolUtils::loadToolParameters() : persistence error : eError =" << eError;
        return false;
    }
    return true;
}

ToolParameters* ToolUtils::mergeToolParameters(const QMap<int, ToolParameters*>& parameters)
{
    if (parameters.isEmpty())
        return nullptr;
    std::vector<ToolParameters> list;
    for (const ToolParameters* entry : parameters) // ascending keys
        if (entry)
            list.push_back(*entry);
    auto* merged = new ToolParameters();
    merged->merge(list);
    return merged;
}

ToolParameters* ToolUtils::mergeToolParameters(const QMap<int, ToolParameters>& parameters)
{
    if (parameters.isEmpty())
        return nullptr;
    std::vector<ToolParameters> list;
    const ToolParameters* withSensor = nullptr;
    for (const ToolParameters& entry : parameters)
    {
        list.push_back(entry);
        if (!withSensor && entry.hasAdditionalSensorParameters())
            withSensor = &entry;
    }
    auto* merged = new ToolParameters();
    merged->merge(list);
    if (withSensor)
    {
        // The group takes the sensor of that spindle, not the spindle's whole tool.
        ToolParameters sensor;
        withSensor->getAdditionalSensorParameters(sensor);
        merged->setItsAdditionalSensorParameters(&sensor);
    }
    return merged;
}

QList<int> ToolUtils::parseNumberList(const QString& text)
{
    QList<int> numbers;
    // Every number above the largest spindle is left out, alone or in a range.
    auto appendRange = [&numbers](const QString& entry, int first, int last)
    {
        if (last > kLargestSpindleNumber)
        {
            qWarning().noquote() << "ToolUtils::parseNumberList() : numbers above" << kLargestSpindleNumber
                                 << "left out of" << quotedText(entry);
            last = kLargestSpindleNumber;
        }
        for (int n = first; n <= last; ++n)
            numbers.append(n);
    };
    for (const QString& entry : text.split(','))
    {
        if (!entry.contains('-'))
        {
            if (!entry.isEmpty())
                appendRange(entry, entry.toInt(), entry.toInt());
            continue;
        }
        const QStringList parts = entry.split('-');
        const QString& first = parts.at(0);
        const QString& second = parts.at(1);
        if (!first.isEmpty() && !second.isEmpty())
        {
            if (first.toInt() <= second.toInt())
                appendRange(entry, first.toInt(), second.toInt());
        }
        else if (!first.isEmpty())
            appendRange(entry, first.toInt(), first.toInt());
        else if (!second.isEmpty())
            appendRange(entry, second.toInt(), second.toInt());
    }
    return numbers;
}

QString ToolUtils::formatNumberList(const QList<int>& numbers)
{
    if (numbers.isEmpty())
        return QString();
    QList<int> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    QString text;
    auto writeRun = [&text](int first, int last, int count)
    {
        if (!text.isEmpty())
            text += ",";
        if (count >= 3)
            text += QString::number(first) + "-" + QString::number(last);
        else if (count == 2)
            text += QString::number(first) + "," + QString::number(last);
        else
            text += QString::number(first);
    };
    int first = sorted.first();
    int last = first;
    int count = 1;
    for (int i = 1; i < sorted.size(); ++i)
    {
        const int n = sorted.at(i);
        if (static_cast<qint64>(n) == static_cast<qint64>(last) + 1)
        {
            last = n;
            ++count;
            continue;
        }
        writeRun(first, last, count);
        first = last = n;
        count = 1;
    }
    writeRun(first, last, count);
    return text;
}

QString ToolUtils::convertEnabledSpindle(const QString& sEnabledSpindle)
{
    qDebug() << "ToolUtils::convertEnabledSpindle() : sEnabledSpindle =" << sEnabledSpindle;
    auto oneBased = [](const QString& part)
    { return QString::number(static_cast<qint64>(part.toInt()) + 1); };
    QString result;
    for (const QString& entry : sEnabledSpindle.split(','))
    {
        if (!entry.contains('-'))
            result += oneBased(entry) + ",";
        else
        {
            const QStringList parts = entry.split('-');
            result += oneBased(parts.at(0)) + "-" + oneBased(parts.at(1)) + ",";
        }
    }
    result.chop(1);
    return result;
}

QString ToolUtils::shiftNumberList(const QString& text, int offset)
{
    QList<int> numbers = parseNumberList(text);
    for (int& n : numbers)
        n = clampToInt(static_cast<qint64>(n) + offset);
    return formatNumberList(numbers);
}

QString ToolUtils::convertSelectedNumbers(const QString& text, const QList<int>& numbers)
{
    const QList<int> parsed = parseNumberList(text);
    const QSet<int> selected(parsed.begin(), parsed.end());
    QList<int> taken;
    for (int n : numbers)
        if (selected.contains(n))
            taken.append(clampToInt(static_cast<qint64>(n) + 1));
    return formatNumberList(taken);
}

bool ToolUtils::isNumberListDifferent(const QString& text, const QList<int>& numbers)
{
    if (text == "ALL")
        return false;
    QStringList joined;
    for (int n : numbers)
        joined.append(QString::number(static_cast<unsigned int>(n)));
    return joined.join(",") != text;
}
