#include "ToolSelectDialog.h"

#include "OvikTool.h"
#include "ShortFuncInfo.h"
#include "ToolConfigDialog.h"
#include "ToolDatabase.h"
#include "myLineEdit.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QtDebug>

ToolSelectDialog::ToolSelectDialog(const QString& sToolName, const QStringList& lstToolIds, QWidget* parent)
    : QDialog(parent), ui(new Ui_ToolConfigDialog)
{
    ui->setupUi(this);
    ui->cBxToolType->addItem(sToolName);
    ui->cBxToolsIdentifier->addItems(lstToolIds);
    ui->cBxToolsIdentifier->setCurrentIndex(lstToolIds.isEmpty() ? -1 : 0);
    initSelection();
}

ToolSelectDialog::~ToolSelectDialog()
{
    delete ui;
}

void ToolSelectDialog::initSelection()
{
    setWindowTitle(tr("DCT_MOT_SELECT_TOOL_IDENTIFICATION"));
    ui->lblInfo->setText(tr("DCT_MOT_ENTER_TOOL_IDENTIFICATION"));
    ui->hideTransferDisplay();
    ui->pBtnUpdate->hide();
    ui->widgetContainer->hide();
    ui->mylEdToolIdentification->hide();
    ui->cBxToolType->setEnabled(false);
    adjustSize();
    resize(width() + 50, height());
}

QString ToolSelectDialog::getSelectedIdentification() const
{
    return ui->cBxToolsIdentifier->currentText();
}

namespace
{
// The model of a tool type label or base name: the part before the first " - ".
QString modelOf(const QString& sName)
{
    return sName.split(" - ", Qt::KeepEmptyParts, Qt::CaseSensitive).first();
}
} // namespace

QString ToolSelectDialog::discoveredBaseName(const QString& sTypeName)
{
    // Only a file extension goes: a model name may hold a dot ("OVK-S 2.5").
    QString sBase = QFileInfo(sTypeName).fileName();
    sBase.remove(QRegularExpression("\\.acf$", QRegularExpression::CaseInsensitiveOption));
    sBase.remove(QRegularExpression("_V[0-9]+$"));
    return sBase;
}

QStringList ToolSelectDialog::findCandidates(const QString& sBaseName, const QString& sSerialNumber)
{
    QStringList lstSameSerial;
    QStringList lstWithoutSerial;
    ToolDatabase* db = ToolDatabase::Instance();
    if (db == nullptr)
    {
        qCritical() << shortFuncInfo(Q_FUNC_INFO) << ": no tool database";
        return lstSameSerial;
    }
    const QString sModel = modelOf(sBaseName);
    for (const QString& sId : db->getToolListID())
    {
        OvikTool tool;
        if (!tool.unserialize(db->getToolBlob(sId)))
        {
            qWarning() << shortFuncInfo(Q_FUNC_INFO) << ": skipped the unreadable tool" << sId;
            continue;
        }
        if (modelOf(tool.Tool_type) != sModel)
        {
            continue;
        }
        if (tool.Tool_serial_number == sSerialNumber)
        {
            lstSameSerial << sId;
        }
        else if (tool.Tool_serial_number.isEmpty())
        {
            lstWithoutSerial << sId;
        }
    }
    return lstSameSerial.isEmpty() ? lstWithoutSerial : lstSameSerial;
}
