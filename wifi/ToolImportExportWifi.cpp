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
    const QString sField = BoardWifi::findControlCharacterField(data);
    if (!sField.isEmpty())
    {
        // A line break inside a value would add command lines to the file.
        sStatus = "Export error : control character in " + sField;
    }
    else if (!data.sPassPhrase.isEmpty() && !checkSecurityKey(data.sPassPhrase))
    {
        sStatus = QStringLiteral("Export error : input security key is incorrect");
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
        const QByteArray text = m_pBoard->getDataToExport(data).toUtf8();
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

bool ToolImportExportWifi::checkSecurityKey(const QString& key)
{
    const QString sLabel = tr("DCT_MOT_SECURITY_KEY") + ": ";
    bool bFirst = false;
    const QString sFirst = QInputDialog::getText(nullptr, tr("DCT_MOT_SECURITY"), sLabel, QLineEdit::Password,
                                                 QString(), &bFirst);
    bool bSecond = false;
    QString sSecond;
    if (bFirst)
    {
        sSecond = QInputDialog::getText(nullptr, tr("DCT_MOT_CONFIRM"), sLabel, QLineEdit::Password,
                                        QString(), &bSecond);
    }
    if (bFirst && bSecond && sFirst == sSecond && sFirst == key)
    {
        return true;
    }
    QMessageBox::warning(nullptr, tr("DCT_MOT_WARNING"), tr("DCT_MOT_ERROR"), QMessageBox::Ok);
    return false;
}
