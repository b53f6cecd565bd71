// The dock connection's actions asked by number: the programming station's steps.
#include "CKNestConnection.h"

#include "CKNestLib.h"
#include "Enum_FixAddressType.h"
#include "MarkUpPSBuffer.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

namespace
{
enum Action
{
    kReadToolParameters = 1,
    kBootMode = 2,
    kFirmwareFile = 3,
    kToolParametersFile = 4,
};
} // namespace

std::string CKNestConnection::readParametersFile(const QString& sPath)
{
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly))
    {
        return std::string();
    }
    QByteArray text = file.readAll();
    file.close();
    text.replace('\r', QByteArray());
    MarkUpPSBuffer buffer;
    buffer.setBuffer(text.toStdString());
    return buffer.getBuffer();
}

void CKNestConnection::ProcessAction(int iAction, QString sParam1, QString sParam2)
{
    switch (iAction)
    {
    case kReadToolParameters:
        ReadStaticOrDynamicToolParameters();
        break;
    case kBootMode:
        GoToBootMode(ADDRESS_TYPE_TOOL_DISPLAY);
        QCoreApplication::processEvents();
        GoToBootMode(ADDRESS_TYPE_TOOL);
        QCoreApplication::processEvents();
        break;
    case kFirmwareFile:
    {
        bool bConverted = false;
        const int iAddress = sParam2.toInt(&bConverted, 10);
        if (!m_bStepEnabled)
        {
            m_bStepEnabled = true;
            qDebug() << "CKNestConnection::ProcessAction() : sendLoadTMAFile() - step not done for address = "
                     << iAddress;
            emit sig_kNestTmaSucceeded();
            break;
        }
        const std::string sPath = sParam1.toUtf8().toStdString();
        qDebug() << "CKNestConnection::ProcessAction() : sendLoadTMAFile() address = " << iAddress;
        if (!bConverted)
        {
            qDebug() << "BankId error";
            break;
        }
        CKNestLib* pLib = m_pKNestLib;
        // Without a tool side the load fails as the tool side's own refusal does.
        if (pLib == nullptr || pLib->sendLoadTMAFile(sPath, iAddress) != 0)
        {
            qDebug() << "CKNestConnection::ProcessAction() : sendLoadTMAFile error";
            break;
        }
        qDebug() << "CKNestConnection::ProcessAction() : sendLoadTMAFile ok";
        QCoreApplication::processEvents();
        break;
    }
    case kToolParametersFile:
        if (!m_bStepEnabled)
        {
            m_bStepEnabled = true;
            qDebug() << "CKNestConnection::ProcessAction() : WriteAllToolParameters() - step not done";
            m_bWritingAllParameters = false;
            break;
        }
        {
            std::string sText = readParametersFile(sParam1);
            WriteAllToolParameters(sText, true);
        }
        break;
    default:
        break;
    }
}
