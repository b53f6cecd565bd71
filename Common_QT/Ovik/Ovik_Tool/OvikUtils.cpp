#include "OvikUtils.h"

#include "OvikTool.h"
#include "ShortFuncInfo.h"
#include "ToolModelCatalogue.h"
#include "ToolSettings.h"
#include "ToolSettingsCache.h"
#include "ToolTypeLoader.h"
#include "Utils.h"

#include <QCoreApplication>
#include <QDebug>

// The core library has a method named emit, which Qt defines as a macro.
#pragma push_macro("emit")
#undef emit
#include "ToolParameters.h"
#pragma pop_macro("emit")

namespace
{
struct PlatformRevision
{
    const char* platform;
    const char* requiredFirmware; // empty: any firmware
};

// Index = platform revision.
const PlatformRevision kPlatformRevisions[] = {{"QV02", ""}, {"QV03", "4.0.1.0"}, {"QV04", "4.0.7.0"}};

// Two BCD digits; -1 when a nibble is no decimal digit.
int bcdByte(quint32 uiByte)
{
    const int tens = (uiByte >> 4) & 0xF;
    const int units = uiByte & 0xF;
    return (tens > 9 || units > 9) ? -1 : tens * 10 + units;
}

char toBcd(int value)
{
    return char(((value / 10) << 4) | (value % 10));
}
} // namespace

QDate OvikUtils::bcdToDate(quint32 uiPacked)
{
    const int day = bcdByte(uiPacked & 0xFF);
    const int month = bcdByte((uiPacked >> 8) & 0xFF);
    const int year = bcdByte((uiPacked >> 16) & 0xFF);
    if (day < 0 || month < 0 || year < 0)
    {
        return QDate();
    }
    return QDate(2000 + year, month, day);
}

QByteArray OvikUtils::dateToBcd(const QDate& date)
{
    QByteArray bytes(3, '\0');
    if (!date.isValid())
    {
        return bytes;
    }
    bytes[0] = toBcd(date.day());
    bytes[1] = toBcd(date.month());
    bytes[2] = toBcd(((date.year() % 100) + 100) % 100);
    return bytes;
}

QByteArray OvikUtils::commentBytes(const QString& sComment)
{
    return sComment.left(COMMENT_TEXT_LENGTH).toLatin1();
}

QByteArray OvikUtils::commentAreaBytes(const QString& sComment, const QDate& date)
{
    QByteArray area = commentBytes(sComment);
    area.append(QByteArray(COMMENT_FIELD_SIZE - area.size(), '\0'));
    if (date.isValid())
    {
        area.append(date.toString(QStringLiteral("dd/MM/yy")).toLatin1().left(COMMENT_DATE_SIZE));
    }
    return area;
}

bool OvikUtils::platformVersionIsCompatibileWithFWVersion(QString sPlatformVersion, QString sFWVersion,
                                                          QString& sErrorMsg)
{
    sErrorMsg.clear();
    bool bIsCompatibile = false;
    const QString sPlatform = sPlatformVersion.toUpper();
    int revision = -1;
    for (int i = 0; i < int(sizeof(kPlatformRevisions) / sizeof(kPlatformRevisions[0])); ++i)
    {
        if (sPlatform == QLatin1String(kPlatformRevisions[i].platform))
        {
            revision = i;
            break;
        }
    }
    if (revision < 0)
    {
        sErrorMsg = "Platform Revision not handled";
    }
    else if (revision == 0)
    {
        bIsCompatibile = true;
    }
    else
    {
        const QString sRequired = QLatin1String(kPlatformRevisions[revision].requiredFirmware);
        // Versions of different lengths compare as if padded with zero fields.
        if (Utils::compareVersion(sFWVersion, sRequired) > 0)
        {
            sErrorMsg = QCoreApplication::translate("QObject", "DCT_MOT_ERROR_PLATFORM_REQUIRED_SW_VERSION")
                            .arg(sPlatformVersion, sRequired);
        }
        else
        {
            bIsCompatibile = true;
        }
    }
    qDebug().noquote() << Q_FUNC_INFO << "sPlatformVersion :" << sPlatformVersion
                       << "sFWVersion :" << sFWVersion
                       << "bIsCompatibile :" << (bIsCompatibile ? "true" : "false")
                       << "sErrorMsg :" << sErrorMsg;
    return bIsCompatibile;
}

QString OvikUtils::modelKey(QString sText)
{
    QString sKey = sText.section(" - ", 0, 0).trimmed();
    sKey.remove(' ');
    sKey.remove('_');
    sKey.remove('-');
    return sKey;
}

QString OvikUtils::modelNameFromPath(QString sPath)
{
    const QString sName = sPath.section('/', -1);
    const int separator = sName.lastIndexOf(" - ");
    return separator >= 0 ? sName.left(separator) : sName;
}

QString OvikUtils::modelNameById(int iId)
{
    const ToolModelCatalogue::Model* model = ToolModelCatalogue::findById(iId);
    return model != nullptr ? model->sName : QStringLiteral("Not defined");
}

QString OvikUtils::partNumberById(int iId)
{
    const ToolModelCatalogue::Model* model = ToolModelCatalogue::findById(iId);
    return model != nullptr ? model->sPartNumber : QStringLiteral("Not defined");
}

double OvikUtils::maxTorque(QString sToolType)
{
    const ToolModelCatalogue::Model* model = ToolModelCatalogue::findByName(sToolType);
    return model != nullptr ? double(model->fMaxTorque) : -1.0;
}

int OvikUtils::isTorqueAtLeast(QString sToolType, int iTorque)
{
    const ToolModelCatalogue::Model* model = ToolModelCatalogue::findByName(sToolType);
    if (model == nullptr)
    {
        return -1;
    }
    return double(iTorque) <= double(model->fMaxTorque) ? 1 : 0;
}

bool OvikUtils::hasReducedSpeed(QString sToolType)
{
    const ToolModelCatalogue::Model* model = ToolModelCatalogue::findByName(sToolType);
    return model != nullptr && model->bReducedSpeed;
}

bool OvikUtils::isWifiModel(QString sToolType)
{
    const ToolModelCatalogue::Model* model = ToolModelCatalogue::findByName(sToolType);
    return model != nullptr &&
           (model->sName.endsWith("-W") || model->sName.endsWith("-RE") || model->sName.endsWith("_RE"));
}

bool OvikUtils::isWifiSupported(const OvikTool& tool)
{
    // A first field that is no number counts as 0.
    const int iMajor = tool.Tool_firmware_version.section('.', 0, 0).toInt();
    return isWifiModel(tool.Tool_type) && iMajor > 2;
}

bool OvikUtils::canonicalModelName(QString& sName)
{
    const ToolModelCatalogue::Model* model = ToolModelCatalogue::findByName(sName);
    if (model == nullptr)
    {
        return false;
    }
    sName = model->sName;
    return true;
}

bool OvikUtils::canonicalizeToolModel(ToolParameters* pToolParameters)
{
    if (pToolParameters == nullptr)
    {
        qCritical().noquote() << shortFuncInfo(Q_FUNC_INFO) << "ToolParameters is NULL !";
        return false;
    }
    ToolIdentification* identification = pToolParameters->getItsToolIdentification();
    QString sModel = QString::fromStdString(identification->getSModel());
    if (!canonicalModelName(sModel))
    {
        return false;
    }
    identification->setSModel(sModel.toStdString());
    return true;
}

double OvikUtils::boundSpeed(double rValue)
{
    if (rValue > 1600)
    {
        return 1600;
    }
    return rValue > 10 ? rValue : 10;
}

double OvikUtils::boundLowSpeed(double rMax, double rMin, double rValue)
{
    const double v = rValue > 60 ? 60 : qMax(rValue, 15.0);
    return qMax(rMin, qMin(rMax, v));
}

bool OvikUtils::getRunReverseSpeedRange(QString sToolType, double& rPercentMin, double& rPercentMax,
                                        double& rMinSpeed, double& rMaxSpeed)
{
    rPercentMin = -1;
    rPercentMax = -1;
    rMinSpeed = 0;
    rMaxSpeed = 0;

    ToolTypeLoader loader;
    loader.loadToolListFromDir();
    const auto pSettings = ToolSettingsCache::settingsOf(loader.getToolFilePath(sToolType));
    const ToolSettings& toolSetting = *pSettings;
    if (!toolSetting.getDataReadResult())
    {
        qCritical().noquote().nospace()
            << shortFuncInfo(Q_FUNC_INFO) << " toolSetting.getDataReadResult returned false !";
        return false;
    }
    rMinSpeed = toolSetting.getParam(3).toDouble();
    rMaxSpeed = toolSetting.getParam(2).toDouble();
    if (rMaxSpeed <= 0)
    {
        qCritical().noquote().nospace() << shortFuncInfo(Q_FUNC_INFO) << " bad run reverse speed";
        return false;
    }
    rPercentMin = rMinSpeed * 100 / rMaxSpeed;
    rPercentMax = 100.0;
    return true;
}
