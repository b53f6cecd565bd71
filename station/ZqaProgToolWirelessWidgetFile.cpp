// The page's parameter file (export and import) and its write list.
#include "BoardWifi.h"
#include "FileUtils.h"
#include "PKCS12Converter.h"
#include "WiFiWdg.h"
#include "ZqaProgToolWirelessWidget.h"
#include "ZqaProgToolWirelessWidgetForm.h"
#include "ZqaWifiParamFile.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace
{

QString inQuotes(const QString& text)
{
    return "\"" + text + "\"";
}

// A text as a parameter-file line holds it: in the module's spelling, between quotes.
QString inModuleQuotes(const QString& text)
{
    return inQuotes(BoardWifi::escapeText(text));
}

} // namespace

QString ZqaProgToolWirelessWidget::peerAddress() const
{
    return m_pUi->cBx_protocol->currentText().toLower() + "://" + m_pUi->lEd_controllerIPAddress->text() +
           ":" + m_pUi->lEd_tcpPort->text();
}

void ZqaProgToolWirelessWidget::exportWifiParam()
{
    // Proposed in the user's own folder, which the user can write.
    const QString sPath = FileUtils::askSaveFileName(
        this, tr("DCT_MOT_EXPORT"), QDir::homePath() + "/wifi_config.txt", tr("Text Files (*.txt)"), "txt");
    if (sPath.isEmpty())
    {
        return;
    }
    WiFiWdg* f = m_pUi->pWiFi;
    QString sKey;
    if (!f->getPassPhrase().isEmpty())
    {
        bool bOk = false;
        const QString sLabel = tr("DCT_MOT_SECURITY_KEY") + ": ";
        const QString sFirst =
            QInputDialog::getText(this, tr("DCT_MOT_SECURITY"), sLabel, QLineEdit::Password, QString(), &bOk);
        if (!bOk)
        {
            return;
        }
        if (!sFirst.isEmpty())
        {
            const QString sSecond = QInputDialog::getText(this, tr("DCT_MOT_CONFIRM"), sLabel,
                                                          QLineEdit::Password, QString(), &bOk);
            if (!bOk)
            {
                return;
            }
            if (sFirst != sSecond)
            {
                QMessageBox box(QMessageBox::Warning, tr("DCT_MOT_WARNING"), tr("DCT_MOT_ERROR"),
                                QMessageBox::Ok, this);
                box.exec();
                return;
            }
            sKey = sSecond;
        }
    }
    const QString n = QStringLiteral("\r\n");
    QString text;
    text += "AT*AGAM=" + QString::number(f->getSecurityType()) + ",1" + n;
    text += "AT*AGEM=" + QString::number(f->getEncryptionMode()) + ",1" + n;
    text += "AT*AGUN=" + inModuleQuotes(f->getWifiUserName()) + ",1" + n;
    text += "AT*AGSSID=" + inModuleQuotes(f->getSsid()) + ",1" + n;
    const char* const registers[] = {"ATS3003", "ATS3031", "ATS5000", "ATS5001", "ATS5002", "ATS5003"};
    for (int i = 0; i < 6; ++i)
    {
        text += QString(registers[i]) + "=" + registerText(i) + n;
    }
    text += "AT*AGRTE=" + QString::number(f->getDataRate()) + "," +
            (f->isLinkAdaptationChecked() ? "1" : "0") + ",1" + n;
    text += "AT*AMTL=" + m_pUi->lEd_tcpPort->text() + ",1,1" + n;
    text += "AT*ADNRP=1,1" + n;
    text += "AT*ADWDRP=0," + inQuotes(peerAddress()) + ",2,0," + inQuotes("KVR7") + ",1" + n;
    text += QString("AT*ACCB=") + (m_pUi->cb_configOverAir->isChecked() ? "1" : "0") + ",1" + n;
    text += "AT*AMRD=" + QString::number(f->getRadioBandCode()) + ",1" + n;
    text += "AT*AGCL=" + f->getChannelList() + ",1" + n;
    text += "AT*ANDHCP=" + QString::number(m_pUi->cBxToolIPAddressAssigment->currentIndex()) + ",1" + n;
    text += "AT*ANIP=" + m_pUi->lEd_toolIPAddress->text() + "," + m_pUi->lEd_subnetMask->text() + "," +
            m_pUi->lEd_gateway->text() + ",1" + n;
    text += "AT*AGFPWI=1," + inModuleQuotes(sKey) + ",1" + n;
    // Written as bytes, so every line keeps its CR LF; whole or not at all, and for its owner
    // only, since the file holds the security key.
    QString sReason;
    if (FileUtils::replaceOwnerOnlyFile(sPath, text.toUtf8(), &sReason) != FileUtils::FILE_REPLACED)
    {
        QMessageBox box(QMessageBox::Critical, tr("DCT_MOT_ERROR"),
                        tr("DCT_MOT_FILE_%1_NOT_SAVED_%2").arg(QDir::toNativeSeparators(sPath), sReason),
                        QMessageBox::Ok, this);
        box.exec();
        return;
    }
    QMessageBox box(QMessageBox::Information, tr("DCT_MOT_INFORMATION"), tr("DCT_MOT_SUCCESSFULLY_SAVED"),
                    QMessageBox::Ok, this);
    box.exec();
}

void ZqaProgToolWirelessWidget::loadWifiParamFile(const QString& sFileName)
{
    QFile file(sFileName);
    if (!file.open(QIODevice::ReadOnly))
    {
        return;
    }
    m_bNoOperationStarted = false;
    WiFiWdg* f = m_pUi->pWiFi;
    f->setConnectBlueLimitationSuspended(true);
    const ZqaWifiParamFile::Values values = ZqaWifiParamFile::read(file);
    for (const std::pair<int, QString>& shown : values.shown)
    {
        DisplayWifiParameter(shown.first, shown.second);
    }
    if (values.bOtherModule)
    {
        DisplayError(tr("DCT_MOT_WIFI_SETTINGS_INCOMPATIBLE_WITH_MODULE_%1").arg("OWS-451"));
    }
    f->setConnectBlueLimitationSuspended(false);
    m_pUi->wdgWifiConfig->setUpdatesEnabled(true);
    file.close();
}

QStringList ZqaProgToolWirelessWidget::buildWifiParamList(bool bForce)
{
    WiFiWdg* f = m_pUi->pWiFi;
    const QString u = QString::fromLatin1(kUnchanged);
    const auto unlessSame = [&](bool bSame, const QString& value) { return !bForce && bSame ? u : value; };
    PKCS12Converter* converter = f->getConverter();
    const bool bConverted = f->isCertificateEnabled() && converter->hasConvertedResult();
    const bool bCertificate =
        f->isCertificateEnabled() && (converter->hasConvertedResult() ||
                                      (f->isEraseCertificateVisible() && f->isEraseCertificateChecked()));
    QStringList list;
    list << (bCertificate ? "0," + inQuotes("") + "," + inQuotes("") : u);
    list << (bCertificate ? QStringLiteral("ALL") : u);
    // Texts go quoted as they are; the control puts them in the module's spelling.
    list << unlessSame(f->getSsid() == m_saved.sSsid, inQuotes(f->getSsid()));
    for (int i = 0; i < 6; ++i)
    {
        list << unlessSame(registerText(i) == m_saved.sATS[i], registerText(i));
    }
    list << unlessSame(f->getRadioBandCode() == m_saved.iRadioBandCode,
                       QString::number(f->getRadioBandCode()));
    const QString channels = f->getChannelList();
    list << unlessSame(channels == m_saved.sChannelList, channels);
    list << unlessSame(f->getSecurityTypeText() == m_saved.sSecurityType,
                       QString::number(f->getSecurityType()));
    list << unlessSame(f->getEncryptionModeText() == m_saved.sEncryptionType,
                       QString::number(f->getEncryptionMode()));
    list << QString::number(f->getDataRate()) + (f->isLinkAdaptationChecked() ? ",1" : ",0");
    const bool bOverAir = m_pUi->cb_configOverAir->isChecked();
    list << unlessSame(bOverAir == m_saved.bConfigOverAir, bOverAir ? "1" : "0");
    list << unlessSame(f->getWifiUserName() == m_saved.sUserName, inQuotes(f->getWifiUserName()));
    const QString port = m_pUi->lEd_tcpPort->text();
    list << unlessSame(port == m_saved.sTcpPort, port + ",1");
    list << QStringLiteral("1");
    const bool bPeerSame = m_pUi->lEd_controllerIPAddress->text() == m_saved.sControllerIp &&
                           port == m_saved.sTcpPort &&
                           m_pUi->cBx_protocol->currentText() == m_saved.sProtocol;
    list << unlessSame(bPeerSame, "0," + inQuotes(peerAddress()) + ",2,0," + inQuotes("KVR7"));
    const int assignment = m_pUi->cBxToolIPAddressAssigment->currentIndex();
    list << unlessSame(assignment == m_saved.iAddressAssignment, QString::number(assignment));
    if (assignment == 1)
    {
        list << u;
    }
    else
    {
        const QString ip = m_pUi->lEd_toolIPAddress->text();
        const QString mask = m_pUi->lEd_subnetMask->text();
        const QString gateway = m_pUi->lEd_gateway->text();
        const bool bSame =
            ip == m_saved.sToolIp && mask == m_saved.sSubnetMask && gateway == m_saved.sGateway;
        const QString triple = unlessSame(bSame, ip + "," + mask + "," + gateway);
        if (triple != u)
        {
            // The new address comes back once as it was: not shown again.
            m_bShowToolIp = false;
            m_bShowSubnetMask = false;
            m_bShowGateway = false;
        }
        list << triple;
    }
    list << (!bForce && f->getPassPhrase().isEmpty() ? u : "1," + inQuotes(f->getPassPhrase()));
    list << QStringLiteral("1") << QStringLiteral("1") << QStringLiteral("0,0,0,0,0");
    const QString certificate = bConverted ? converter->getCertificateFilePath() : QString();
    const QString key = bConverted ? converter->getKeyFilePath() : QString();
    list << (bConverted ? certificate : u);
    list << (bConverted ? key : u);
    list << (bConverted && !certificate.isEmpty() && !key.isEmpty()
                 ? "2," + inQuotes("certif.pem") + "," + inQuotes("certifKey.pem")
                 : u);
    return list;
}
