#include "ExtractTmaFile.h"

#include "AppFolder.h"
#include "PackagePassPhrase.h"
#include "VersionUtils.h"

#include <QDomDocument>
#include <QFile>
#include <QMessageBox>
#include <QVector>

#include <quazip/quacrc32.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

const char* const ExtractTmaFile::BATTERY_DESCRIPTION = "Battery_Tool_Software_Package_Description";
const char* const ExtractTmaFile::CABLE_DESCRIPTION = "Cable_Tool_Software_Package_Description";

namespace
{
void extractTmaFileShowBox(QMessageBox::Icon eIcon, const QString& sTitle, const QString& sText)
{
    QMessageBox box(eIcon, sTitle, sText, QMessageBox::Ok);
    box.exec();
}

QString extractTmaFileChildText(const QDomElement& parent, const QString& sName)
{
    return parent.firstChildElement(sName).text();
}

} // namespace

ExtractTmaFile::MemberRead ExtractTmaFile::readPackageMember(const QString& sArchive, const QString& sMember,
                                                             QByteArray& content)
{
    QuaZip zip(sArchive);
    if (!zip.open(QuaZip::mdUnzip))
    {
        return ARCHIVE_NOT_OPENED;
    }
    const QByteArray passPhrase = PackagePassPhrase::value().toLatin1();
    for (bool bMore = zip.goToFirstFile(); bMore; bMore = zip.goToNextFile())
    {
        if (zip.getCurrentFileName() != sMember)
        {
            continue;
        }
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
        {
            return MEMBER_NOT_READ;
        }
        QuaZipFile member(&zip);
        if (!member.open(QIODevice::ReadOnly, passPhrase.constData()))
        {
            return MEMBER_NOT_READ;
        }
        const QByteArray bytes = member.readAll();
        bool bGood = member.getZipError() == UNZ_OK;
        member.close();
        bGood = bGood && member.getZipError() == UNZ_OK;
        // A wrong pass phrase that passed the header check shows here: what it decrypts to
        // inflates to bytes of another size or CRC (the library checks the CRC only when
        // the whole recorded size came).
        QuaCrc32 crc;
        bGood = bGood && static_cast<quint64>(bytes.size()) == info.uncompressedSize &&
                static_cast<quint32>(crc.calculate(bytes)) == info.crc;
        if (!bGood)
        {
            return MEMBER_NOT_READ;
        }
        content = bytes;
        return MEMBER_READ;
    }
    return MEMBER_NOT_FOUND;
}

bool ExtractTmaFile::listPackageMembers(const QString& sArchive, QStringList& names)
{
    QuaZip zip(sArchive);
    if (!zip.open(QuaZip::mdUnzip))
    {
        return false;
    }
    names = zip.getFileNameList();
    return true;
}

bool ExtractTmaFile::parsePackageDescription(const QByteArray& xml, QMap<QString, QString>& mapPackageFiles,
                                             QString& sModel, QString& sVersion, QString& sApi)
{
    if (!xml.contains(BATTERY_DESCRIPTION) && !xml.contains(CABLE_DESCRIPTION))
    {
        extractTmaFileShowBox(QMessageBox::Critical, tr("DCT_MOT_ERROR"),
                              tr("Can't open package description file"));
        return false;
    }
    QDomDocument document;
    QString sError;
    int iLine = 0;
    int iColumn = 0;
    if (!document.setContent(xml, true, &sError, &iLine, &iColumn))
    {
        extractTmaFileShowBox(QMessageBox::Information, "DOM" + tr("DCT_MOT_ERROR"),
                              tr("DCT_MOT_PARSE_ERROR_AT_LINE") + QString(" %1, ").arg(iLine) +
                                  tr("DCT_MOT_COLUMN") + QString(" %2:\n%3").arg(iColumn).arg(sError));
        return false;
    }
    bool bResult = true;
    const QDomElement root = document.documentElement();
    auto missing = [&bResult](const QString& sElement)
    {
        extractTmaFileShowBox(QMessageBox::Information, tr("DCT_MOT_XML_TAG") + tr("DCT_MOT_ERROR"),
                              tr("DCT_MOT_XML_TAG") + QString(" <%1> ").arg(sElement) +
                                  tr("DCT_MOT_NOT_FOUND_EXCLAMATIONMARK"));
        bResult = false;
    };
    const QDomElement identification = root.firstChildElement("Identification");
    if (identification.isNull())
    {
        missing("Identification");
    }
    else
    {
        sModel = extractTmaFileChildText(identification, "Model");
        sApi = extractTmaFileChildText(identification, "API");
        sVersion = extractTmaFileChildText(identification, "Version");
    }
    const struct
    {
        const char* pcElement;
        QStringList children;
    } banks[] = {{"Erase_File", {"Main_Bank0", "Main_Bank1", "Display_Bank0", "Display_Bank1"}},
                 {"Prog_File", {"Main", "Main_Bank0", "Main_Bank1", "Display_Bank0", "Display_Bank1"}}};
    for (const auto& bank : banks)
    {
        const QDomElement element = root.firstChildElement(bank.pcElement);
        if (element.isNull())
        {
            missing(bank.pcElement);
            continue;
        }
        for (const QString& sChild : bank.children)
        {
            mapPackageFiles[QString(bank.pcElement) + sChild] = extractTmaFileChildText(element, sChild);
        }
    }
    for (const char* pcElement : {"NAND_Identification", "EEPROM_Identification"})
    {
        const QDomElement element = root.firstChildElement(pcElement);
        for (const char* pcChild : {"Version", "Revision"})
        {
            mapPackageFiles[QString(pcElement) + pcChild] =
                element.isNull() ? QStringLiteral("0000") : extractTmaFileChildText(element, pcChild);
        }
    }
    return bResult;
}

bool ExtractTmaFile::readPackageFile(const QString& sArchive, const QString& sMember, QByteArray& content)
{
    QByteArray bytes;
    if (readPackageMember(sArchive, sMember, bytes) != MEMBER_READ)
    {
        return false;
    }
    content = bytes;
    return true;
}

bool ExtractTmaFile::checkPackageContent(const QString& sArchive, int iMinImages)
{
    QStringList names;
    if (!listPackageMembers(sArchive, names) || names.isEmpty())
    {
        return false;
    }
    int iImages = 0;
    bool bDescription = false;
    for (const QString& sName : names)
    {
        if (sName.contains(".mot"))
        {
            ++iImages;
        }
        else if (sName == QLatin1String(BATTERY_DESCRIPTION) + ".xml" ||
                 sName == QLatin1String(CABLE_DESCRIPTION) + ".xml")
        {
            bDescription = true;
        }
    }
    return iImages >= iMinImages && bDescription;
}

bool ExtractTmaFile::extractPackageFile(const QString& sMember, const QString& sArchive,
                                        const QString& sOutputPath)
{
    QByteArray content;
    const MemberRead eRead = readPackageMember(sArchive, sMember, content);
    if (eRead == ARCHIVE_NOT_OPENED)
    {
        return false;
    }
    const bool bFound = eRead == MEMBER_READ;
    if (bFound)
    {
        content.replace("\r\n", "\n");
    }
    else
    {
        content = "file not found";
    }
    // The outcome of the write does not change the result.
    writeFile(content, sOutputPath);
    return bFound;
}

bool ExtractTmaFile::writeFile(const QByteArray& content, const QString& sPath)
{
    QFile file(sPath.isEmpty() ? AppFolder::path() + "/upgrade.log" : sPath);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate))
    {
        return false;
    }
    const qint64 iWritten = file.write(content);
    file.close();
    return iWritten == content.size();
}

namespace
{
// A tool's version as it reports it, "4.0.7": one to four dotted numbers, zeros allowed
// (which VersionUtils refuses); false when the text is not one.
bool plainVersion(const QString& sText, QVector<int>& numbers)
{
    const QStringList fields = sText.trimmed().split('.');
    if (fields.isEmpty() || fields.size() > 4)
    {
        return false;
    }
    numbers.clear();
    for (const QString& sField : fields)
    {
        bool bNumber = false;
        const int iValue = sField.toInt(&bNumber, 10);
        if (!bNumber || iValue < 0 || iValue > 0xFFFF || sField.startsWith('+') || sField.startsWith('-'))
        {
            return false;
        }
        numbers << iValue;
    }
    while (numbers.size() < 4)
    {
        numbers << 0;
    }
    return true;
}
} // namespace

bool ExtractTmaFile::isPackageForTool(const QString& sPackageModel, const QString& sPackageVersion,
                                      const QString& sToolModel, const QString& sToolVersion,
                                      QString* sReason)
{
    QString sWhy;
    const VersionUtils packageVersion(sPackageVersion);
    const VersionUtils toolVersion(sToolVersion);
    QVector<int> packageNumbers, toolNumbers;
    const bool bBothVersions = packageVersion.isValid() && toolVersion.isValid();
    const bool bBothPlain =
        plainVersion(sPackageVersion, packageNumbers) && plainVersion(sToolVersion, toolNumbers);
    if (sPackageModel.isEmpty() || sToolModel.isEmpty())
    {
        sWhy = "model is unknown";
    }
    else if (sPackageModel.compare(sToolModel, Qt::CaseInsensitive) != 0)
    {
        sWhy = "incompatible model read " + sPackageModel + " but " + sToolModel + " needed";
    }
    else if (!bBothVersions && !bBothPlain)
    {
        sWhy = "version cannot be read";
    }
    else if (bBothVersions ? packageVersion.compare(toolVersion) < 0 : packageNumbers < toolNumbers)
    {
        sWhy = "package version " + sPackageVersion + " is older than the tool's " + sToolVersion;
    }
    if (sReason != nullptr)
    {
        *sReason = sWhy;
    }
    return sWhy.isEmpty();
}
