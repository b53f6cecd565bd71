#include "CmdUndoOvikConfig.h"

#include "ShortFuncInfo.h"

#include <QApplication>
#include <QWidget>
#include <QtDebug>

CmdUndoOvikConfig::CmdUndoOvikConfig(const QString& sWidgetName, QUndoCommand* parent)
    : CmdUndoBase(parent), m_sWidgetName(sWidgetName)
{
}

void CmdUndoOvikConfig::UpdateWidget(UndoValueNum eUndoValNum)
{
    QWidget* pTarget = nullptr;
    const QWidgetList all = QApplication::allWidgets();
    for (QWidget* w : all)
    {
        if (w->objectName() == m_sWidgetName)
        {
            pTarget = w;
            break;
        }
    }
    if (!pTarget)
    {
        qCritical() << "CmdUndoOvikConfig::UpdateWidget() : widget not found.";
        return;
    }
    // The widget only borrows the command for the call: the stack keeps owning it.
    QSharedPointer<CmdUndoOvikConfig> cmdPtr(this, [](CmdUndoOvikConfig*) {});
    if (!QMetaObject::invokeMethod(pTarget, "onUpdateWidget", Qt::AutoConnection,
                                   Q_ARG(QSharedPointer<CmdUndoOvikConfig>, cmdPtr),
                                   Q_ARG(CmdUndoOvikConfig::UndoValueNum, eUndoValNum)))
    {
        qWarning() << shortFuncInfo(Q_FUNC_INFO) << "no slot onUpdateWidget on" << m_sWidgetName;
    }
}

void CmdUndoOvikConfig::postDatabaseModification(bool bResult)
{
    if (!m_pReceiver)
    {
        return;
    }
    const UndoOvikConfigDbModif eModif = bResult ? DB_MODIF_SAVED : DB_MODIF_FAILED;
    if (!QMetaObject::invokeMethod(m_pReceiver.data(), "onDatabaseModification", Qt::AutoConnection,
                                   Q_ARG(CmdUndoOvikConfig::UndoOvikConfigDbModif, eModif)))
    {
        qWarning() << shortFuncInfo(Q_FUNC_INFO) << "no slot onDatabaseModification on"
                   << m_pReceiver->objectName();
    }
}
