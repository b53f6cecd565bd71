#include "ToolImportExportWifi.h"

#include "BoardWifi.h"
#include "FactoryWifi.h"
#include "FileUtils.h"
#include "ShortFuncInfo.h"

#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QtDebug>

ToolImportExportWifi::ToolImportExportWifi(Enum_Type_Board_Wifi type, QObject* parent, bool bServerPort,
                                           BoardWifi* board)
    : AbstractImportExportWifi(parent),
      m_pBoard(board != nullptr ? board : FactoryWifi::getWifiCardInstance(type))
{
    if (m_pBoard != nullptr)
    {
        m_pBoard->setServerPort(bServerPort);
    }
}

void ToolImportExportWifi::importWifiParam(const QString& path)
{
    QFile file(path);
    QStringList kept;
    QStringList rejections;
    // Read as bytes: the text mode would drop the CRs that part the lines of one block.
    const bool bOpened = m_pBoard != nullptr && file.open(QIODevice::ReadOnly);
    const bool bSelected = bOpened && m_pBoard->selectFileLines(file.readAll(), kept, rejections);
    for (const QString& sRejection : rejections)
    {
        QMessageBox::critical(nullptr, tr("DCT_MOT_ERROR"), sRejection, QMessageBox::Ok);
    }
    if (!bSelected)
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "import failed:" << path;
        emit sg_progress(tr("DCT_MOT_ERROR"), 1);
        return;
    }
    // What the file has no line for stays as the record the import starts from.
    Wifi_config_data record = m_importBase;
    m_pBoard->getDataToImport(kept, record);
    record.sPassPhrase.clear();
    emit sg_progress(QStringLiteral("Ok"), 1);
    emit sg_wifi_data(&record);
}

bool ToolImportExportWifi::keptLines(const QString& path, QStringList& kept) const
{
    QFile file(path);
    QStringList rejections;
    return m_pBoard != nullptr && file.open(QIODevice::ReadOnly) &&
           m_pBoard->selectFileLines(file.readAll(), kept, rejections);
}

QStringList ToolImportExportWifi::fileLines(const QString& path)
{
    QStringList kept;
    return keptLines(path, kept) ? kept : QStringList();
}

QList<WifiCommandWrite> ToolImportExportWifi::settingsSetBy(const QString& path)
{
    QStringList kept;
    return keptLines(path, kept) ? m_pBoard->settingsSetBy(kept) : QList<WifiCommandWrite>();
}

void ToolImportExportWifi::exportWifiParam(const QString& path, const Wifi_config_data& data)
{
    QString sStatus;
    bool bWithKey = true;
    bool bCancelled = false;
    const QString sField = BoardWifi::findControlCharacterField(data);
    if (!sField.isEmpty())
    {
        // A line break inside a value would add command lines to the file.
        sStatus = "Export error : control character in " + sField;
    }
    else if (!data.sPassPhrase.isEmpty() && !confirmSecurityKey(data.sPassPhrase, bWithKey, bCancelled))
    {
        sStatus = bCancelled ? tr("DCT_MOT_WIFI_EXPORT_CANCELLED")
                             : QStringLiteral("Export error : input security key is incorrect");
    }
    else if (path.isEmpty())
    {
        sStatus = QStringLiteral("Export error : path file is empty");
    }
    else if (m_pBoard == nullptr)
    {
        sStatus = "Export error : unable to open " + path;
    }
    else
    {
        // The file holds the security key: for its owner only, as the PEM key file. It is
        // written whole or not at all: a failure leaves a file already there as it was.
        Wifi_config_data written = data;
        if (!bWithKey)
        {
            written.sPassPhrase.clear();
        }
        const QByteArray text = m_pBoard->getDataToExport(written).toUtf8();
        switch (FileUtils::replaceOwnerOnlyFile(path, text, nullptr))
        {
        case FileUtils::FILE_REPLACED:
            sStatus = QStringLiteral("Ok");
            QMessageBox::information(nullptr, tr("DCT_MOT_INFORMATION"),
                                     tr("DCT_MOT_SUCCESSFULLY_SAVED") + "\n" + QDir::toNativeSeparators(path),
                                     QMessageBox::Ok);
            break;
        case FileUtils::FILE_NOT_OPENED:
            sStatus = "Export error : unable to open " + path;
            break;
        case FileUtils::FILE_NOT_WRITTEN:
            sStatus = "Export error : unable to write " + path;
            break;
        }
    }
    emit sg_progress(sStatus, 1);
}

bool ToolImportExportWifi::confirmSecurityKey(const QString& key, bool& bWithKey, bool& bCancelled)
{
    bCancelled = false;
    // Each round needs the user; a user who keeps mistyping stops after some rounds.
    const int iMaxRounds = 10;
    for (int iRound = 0; iRound < iMaxRounds; ++iRound)
    {
        // Each entry in a dialog that says what it is for; a cancel ends the export.
        const auto ask = [](const char* pTitle, const char* pLabel, QString& sText)
        {
            bool bOk = false;
            sText = QInputDialog::getText(nullptr, tr(pTitle), tr(pLabel), QLineEdit::Password, QString(), &bOk);
            return bOk;
        };
        QString sFirst;
        if (!ask("DCT_MOT_SECURITY_KEY", "DCT_MOT_WIFI_EXPORT_KEY_FOR_THE_FILE", sFirst))
        {
            bCancelled = true;
            return false;
        }
        if (sFirst.isEmpty())
        {
            bWithKey = false;
            return true;
        }
        QString sSecond;
        if (!ask("DCT_MOT_CONFIRM", "DCT_MOT_WIFI_EXPORT_KEY_AGAIN", sSecond))
        {
            bCancelled = true;
            return false;
        }
        const char* pFault = sFirst != sSecond ? "DCT_MOT_WIFI_EXPORT_KEYS_DIFFER"
                             : sFirst != key   ? "DCT_MOT_WIFI_EXPORT_KEY_IS_NOT_THE_PAGES"
                                               : nullptr;
        if (pFault == nullptr)
        {
            bWithKey = true;
            return true;
        }
        QMessageBox::warning(nullptr, tr("DCT_MOT_WARNING"), tr(pFault), QMessageBox::Ok);
    }
    return false;
}
