#include "OvikConfigPage.h"

#include "OvikTool.h"
#include "OvikToolHost.h"
#include "ShortFuncInfo.h"
#include "ToolDatabase.h"
#include "myDoubleSpinBox.h"
#include "myLineEdit.h"
#include "mySpinBox.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QMetaObject>
#include <QtDebug>

OvikConfigPage::LoadingScope::LoadingScope(OvikConfigPage* pPage)
    : m_pPage(pPage), m_bWasLoading(pPage->m_bLoading), m_bWasBlocked(pPage->blockSignals(true))
{
    m_pPage->m_bLoading = true;
}

OvikConfigPage::LoadingScope::~LoadingScope()
{
    m_pPage->blockSignals(m_bWasBlocked);
    m_pPage->m_bLoading = m_bWasLoading;
}

OvikConfigPage::OvikConfigPage(OvikTool* pTool, QWidget* parent) : QWidget(parent), m_pTool(pTool)
{
    qRegisterMetaType<QSharedPointer<CmdUndoOvikConfig>>();
    qRegisterMetaType<CmdUndoOvikConfig::UndoValueNum>();
}

OvikConfigPage::~OvikConfigPage() = default;

QString OvikConfigPage::logText(const char* pMethod, const QString& sText) const
{
    return QString("%1::%2 : %3").arg(metaObject()->className(), pMethod, sText);
}

QObject* OvikConfigPage::mainWindow()
{
    OvikToolHost* pHost = OvikToolHost::instance();
    QObject* pWindow = pHost ? pHost->getMainWindow() : nullptr;
    if (!pWindow)
    {
        reportAssert("false", __FILE__, __LINE__);
    }
    return pWindow;
}

void OvikConfigPage::connectAppendUndo()
{
    QObject* pApp = QCoreApplication::instance();
    const char* pSlot = "onAppendUndo(CmdUndoBase*,bool&)";
    if (!pApp || pApp->metaObject()->indexOfSlot(pSlot) < 0)
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "the application takes no undo commands";
        return;
    }
    connect(this, SIGNAL(sg_appendUndo(CmdUndoBase*, bool&)), pApp, SLOT(onAppendUndo(CmdUndoBase*, bool&)));
}

void OvikConfigPage::connectLineEdits(QObject* pMainWindow)
{
    const QList<myLineEdit*> edits = findChildren<myLineEdit*>();
    for (myLineEdit* pEdit : edits)
    {
        // The page keeps only accepted values: a refused entry shows the stored one again.
        pEdit->setRevertRefused(true);
        connect(pEdit, &myLineEdit::sg_newValueEntered, this, &OvikConfigPage::onLineEditEditingFinished);
        if (pMainWindow)
        {
            connect(pEdit, SIGNAL(sg_DisplayInfo(QString, int)), pMainWindow,
                    SIGNAL(sg_displayInfo(QString, int)));
            connect(pEdit, SIGNAL(sg_HideInfo()), pMainWindow, SIGNAL(sg_hideInfo()));
        }
    }
}

void OvikConfigPage::connectSpinBoxInfo(QObject* pMainWindow)
{
    if (pMainWindow == nullptr)
    {
        return;
    }
    QList<QAbstractSpinBox*> spins;
    for (mySpinBox* pSpin : findChildren<mySpinBox*>())
    {
        spins << pSpin;
    }
    for (myDoubleSpinBox* pSpin : findChildren<myDoubleSpinBox*>())
    {
        spins << pSpin;
    }
    for (QAbstractSpinBox* pSpin : spins)
    {
        connect(pSpin, SIGNAL(sg_DisplayInfo(QString, int)), pMainWindow, SIGNAL(sg_displayInfo(QString, int)));
        connect(pSpin, SIGNAL(sg_HideInfo()), pMainWindow, SIGNAL(sg_hideInfo()));
    }
}

void OvikConfigPage::initLineEditOldValues()
{
    const QList<myLineEdit*> edits = findChildren<myLineEdit*>();
    for (myLineEdit* pEdit : edits)
    {
        pEdit->initOldValue();
    }
}

void OvikConfigPage::detachChildren()
{
    m_bLoading = true;
    const QList<QObject*> children = findChildren<QObject*>();
    for (QObject* pChild : children)
    {
        pChild->disconnect(this);
    }
}

void OvikConfigPage::announceChange()
{
    emit sg_configurationUpdated(objectName());
}

bool OvikConfigPage::unserializeStored(const QString& sToolID)
{
    ToolDatabase* pDataBase = ToolDatabase::Instance();
    if (!pDataBase)
    {
        reportAssert("false", __FILE__, __LINE__);
        return false;
    }
    QDomDocument document("Tool_Configuration_Doc");
    document.setContent(pDataBase->getToolBlob(sToolID));
    const QDomElement configuration = document.firstChildElement("Configuration");

    // A document that does not read leaves the shown tool as it was, not half replaced.
    OvikTool previous(*m_pTool);
    if (m_pTool->unserialize(configuration))
    {
        return true;
    }
    m_pTool->copyFrom(previous);
    m_pTool->Last_modification = previous.Last_modification;
    return false;
}

void OvikConfigPage::onLoadConfigurationFromToolUID(QString sToolID)
{
    if (!m_pTool)
    {
        reportAssert("m_pTool", __FILE__, __LINE__);
        setEnabled(false);
        return;
    }
    if (sToolID.isEmpty())
    {
        emit sg_displayInfoLog(logText("loadConfigurationFromToolUID", "reset"));
        const OvikTool fresh;
        m_pTool->copyFrom(fresh);
        m_bNoEntry = true;
        displayConfiguration();
        setEnabled(false);
        return;
    }
    if (unserializeStored(sToolID))
    {
        m_bNoEntry = false;
        displayConfiguration();
        // The frame tells the log dock once for all its pages.
        qDebug().noquote() << objectName() << ": tool" << sToolID << "loaded";
        enableAfterLoad();
        return;
    }
    emit sg_displayInfoLog(QString("Can't load tool %1").arg(sToolID));
    setEnabled(false);
    emit sg_DisplayInfoError(tr("DCT_MOT_ERROR"), 3);
}

void OvikConfigPage::onToolRead(QString sID, QString sBlob)
{
    auto* pCommand = new CmdUndoOvikConfigModifyTool(objectName());
    pCommand->setValue(sID, sBlob);
    pCommand->setText("Tool " + sID + " : Configuration changed");
    bool bResult = false;
    if (receivers(SIGNAL(sg_appendUndo(CmdUndoBase*, bool&))) > 0)
    {
        emit sg_appendUndo(pCommand, bResult);
    }
    else
    {
        // Nobody takes the command: it would be lost, so the change is not made.
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "no undo stack for the read of" << sID;
        delete pCommand;
    }
    emit sg_displayInfoLog(logText("onToolRead", bResult ? "OK" : "NOK"));
    onLoadConfigurationFromToolUID(sID);
}

void OvikConfigPage::onLineEditEditingFinished(bool bOk, QString sObjectName)
{
    Q_UNUSED(sObjectName);
    const QString sPrefix = QString("%1::onLineEditEditingFinished() :").arg(metaObject()->className());
    qDebug().noquote() << sPrefix << (m_bLoading ? "true" : "false");
    if (m_bLoading)
    {
        return;
    }
    qDebug().noquote() << sPrefix << (bOk ? "true" : "false");
    if (bOk)
    {
        emit sg_displayInfoLog(logText("onLineEditEditingFinished", "OK"));
        saveConfiguration();
        return;
    }
    emit sg_displayInfoLog(logText("onLineEditEditingFinished", "NOK"));
    onLoadConfigurationFromToolUID(m_pTool ? m_pTool->Tool_identifier : QString());
}

void OvikConfigPage::onUpdateWidget(QSharedPointer<CmdUndoOvikConfig> cmdPtr,
                                    CmdUndoOvikConfig::UndoValueNum eUndoValNum)
{
    Q_UNUSED(eUndoValNum);
    if (cmdPtr.isNull())
    {
        return;
    }
    if (const auto* pModify = dynamic_cast<const CmdUndoOvikConfigModifyTool*>(cmdPtr.data()))
    {
        onLoadConfigurationFromToolUID(pModify->getToolID());
        return;
    }
    if (const auto* pRename = dynamic_cast<const CmdUndoOvikConfigModifyToolID*>(cmdPtr.data()))
    {
        onLoadConfigurationFromToolUID(pRename->getPreviousToolID());
        return;
    }
    reportAssert("false", __FILE__, __LINE__);
}
