#include "IPUtils.h"

#include "ShortFuncInfo.h"
#include "myLineEdit.h"

#include <QDebug>
#include <QHostAddress>
#include <QLabel>
#include <QStringList>
#include <QValidator>

int IPUtils::checkAddress(const QString& sAddress, bool bCheckLoopback)
{
    if (sAddress == "0.0.0.0")
    {
        return -5;
    }
    if (bCheckLoopback && sAddress == "127.0.0.1")
    {
        return -6;
    }
    if (sAddress == "255.255.255.255")
    {
        return -7;
    }
    // 192.0.2.0/24 is shared by the TPM and workgroup reservations, in any zero padding.
    static const QStringList reservedBlock = {"192.0.2.",   "192.0.02.",   "192.0.002.",
                                              "192.00.2.",  "192.00.02.",  "192.00.002.",
                                              "192.000.2.", "192.000.02.", "192.000.002."};
    for (const QString& block : reservedBlock)
    {
        if (sAddress.contains(block))
        {
            const int host = sAddress.split('.').value(3).toInt();
            if (host >= 0 && host <= 63)
            {
                return -9;
            }
            if (host >= 64 && host <= 127)
            {
                return -8;
            }
            return -10;
        }
    }
    return 0;
}

QString IPUtils::getSAddressError(int iCode)
{
    switch (iCode)
    {
    case -10:
        return tr("DCT_MOT_RESERVED_FOR_WORKGROUP");
    case -9:
        return tr("DCT_MOT_RESERVED_FOR_TPM0");
    case -8:
        return tr("DCT_MOT_RESERVED_FOR_TPM1");
    case -7:
        return tr("DCT_MOT_BROADCAST_ADDRESS");
    case -6:
        return tr("DCT_MOT_LOOPBACK_ADDRESS");
    case -5:
        return tr("DCT_MOT_NON_ROUTABLE_ADDRESS");
    default:
        return QString();
    }
}

bool IPUtils::checkAddressField(myLineEdit* pField, QLabel* pMessage)
{
    if (pField == nullptr)
    {
        return false;
    }
    QString text = pField->text();
    if (const QValidator* validator = pField->validator())
    {
        int pos = 0;
        if (validator->validate(text, pos) != QValidator::Acceptable)
        {
            return false;
        }
    }
    const int code = checkAddress(text, true);
    if (code == 0)
    {
        return true;
    }
    showAddressCheckError(pField, pMessage, code);
    return false;
}

bool IPUtils::checkAddressesDifferent(myLineEdit* pFirst, QLineEdit* pSecond, QLabel* pMessage)
{
    const QString first = pFirst != nullptr ? pFirst->text() : QString();
    const QString second = pSecond != nullptr ? pSecond->text() : QString();
    if (pFirst == nullptr || pSecond == nullptr || first != second)
    {
        return false;
    }
    showAddressError(pFirst, pMessage, tr("DCT_MOT_ADRESSES_MUST_BE_DIFFERENT"));
    return true;
}

void IPUtils::showAddressError(myLineEdit* pField, QLabel* pMessage, const QString& sText)
{
    if (pField == nullptr)
    {
        return;
    }
    pField->forceBackgroundCritical();
    if (pMessage != nullptr)
    {
        pMessage->setText(sText);
        pMessage->show();
    }
}

void IPUtils::showAddressCheckError(myLineEdit* pField, QLabel* pMessage, int iCode)
{
    showAddressError(pField, pMessage, getSAddressError(iCode));
}

void IPUtils::showAddressErrorMark(myLineEdit* pField, QWidget* pMessage)
{
    if (pField == nullptr)
    {
        return;
    }
    pField->forceBackgroundCritical();
    if (pMessage != nullptr)
    {
        pMessage->show();
    }
}

void IPUtils::clearAddressError(myLineEdit* pField, QWidget* pMessage)
{
    if (pField == nullptr)
    {
        return;
    }
    pField->forceBackgroundOK();
    if (pMessage != nullptr)
    {
        pMessage->hide();
    }
}

int IPUtils::getPrefixLength(const QString& sSubnet)
{
    return QHostAddress::parseSubnet(sSubnet).second;
}

int IPUtils::networkPrefix(const QString& sMask, const QString& sAddress)
{
    const QString subnet = sAddress + "/" + sMask;
    qDebug() << shortFuncInfo(Q_FUNC_INFO) << "sSub:" << subnet;
    return getPrefixLength(subnet);
}

int IPUtils::networkPrefixOfFields(QLineEdit* pMaskField, QLineEdit* pAddressField)
{
    if (pMaskField == nullptr || pAddressField == nullptr)
    {
        return 0;
    }
    return networkPrefix(pMaskField->text(), pAddressField->text());
}

bool IPUtils::isInSubnet(const QString& sAddress, const QString& sSubnet, int iPrefixLength)
{
    return QHostAddress(sAddress).isInSubnet(QHostAddress(sSubnet), iPrefixLength);
}
