#include "ToolSelectDialog.h"

#include "GenericDataBase.h"
#include "OvikTool.h"
#include "ShortFuncInfo.h"
#include "ToolConfigDialog.h"
#include "ToolDatabase.h"
#include "myLineEdit.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QXmlStreamReader>
#include <QtDebug>

#include <utility>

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
    // The user picks one of the listed tools; nothing is typed.
    ui->lblInfo->setText(tr("DCT_MOT_CHOOSE_STORED_TOOL_ON_DOCK"));
    ui->hideTransferDisplay();
    ui->pBtnUpdate->hide();
    ui->widgetContainer->hide();
    ui->mylEdToolIdentification->hide();
    ui->cBxToolType->setEnabled(false);
    adjustSize();
    // Wide enough for the title bar to show the whole title beside its icon and buttons.
    resize(qMax(width() + 50, titleBarWidth()), height());
}

int ToolSelectDialog::titleBarWidth() const
{
    QFont titleFont = font();
    titleFont.setBold(true);
    return QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + kTitleBarExtra;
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

// Whether a stored document surely carries a serial number: the value of its first
// Configuration/Tool_configuration/Tool_serial_number, where the document reader takes
// it, is not empty. Read as a stream, without building the document.
bool carriesSerialNumber(const QByteArray& blob)
{
    QXmlStreamReader reader(GenericDataBase::decodeBlob(blob));
    // Names as the document reader takes them: whole, a prefix included.
    reader.setNamespaceProcessing(false);
    const QStringList path{"Configuration", "Tool_configuration", "Tool_serial_number"};
    int iDepth = 0;
    while (reader.readNextStartElement())
    {
        if (reader.qualifiedName() != path.at(iDepth))
        {
            // Only the first element of each name counts; a root of another name is no tool.
            if (iDepth == 0)
            {
                return false;
            }
            reader.skipCurrentElement();
            continue;
        }
        if (++iDepth == path.size())
        {
            return !reader.attributes().value("value").isEmpty();
        }
    }
    return false;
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
    ToolDatabase* db = ToolDatabase::Instance();
    if (db == nullptr)
    {
        qCritical() << shortFuncInfo(Q_FUNC_INFO) << ": no tool database";
        return QStringList();
    }
    const QString sModel = modelOf(sBaseName);
    const QStringList lstOrder = db->getToolListID();
    // The model's tool of the serial number first; only when there is none are the
    // model's tools without one read.
    const QStringList lstSameSerial =
        readFitting(*db, lstOrder, {sModel, sSerialNumber},
                    [&](const OvikTool& tool)
                    { return modelOf(tool.Tool_type) == sModel && tool.Tool_serial_number == sSerialNumber; });
    if (!lstSameSerial.isEmpty())
    {
        return lstSameSerial;
    }
    return readFitting(
        *db, lstOrder, {sModel},
        [&](const OvikTool& tool) { return modelOf(tool.Tool_type) == sModel && tool.Tool_serial_number.isEmpty(); },
        true);
}

QList<std::pair<QString, QString>> ToolSelectDialog::findOtherModelsOfSerialNumber(const QString& sBaseName,
                                                                                 const QString& sSerialNumber)
{
    QList<std::pair<QString, QString>> others;
    ToolDatabase* db = ToolDatabase::Instance();
    if (db == nullptr || sSerialNumber.isEmpty())
    {
        return others;
    }
    const QString sModel = modelOf(sBaseName);
    const QStringList lstIds = readFitting(
        *db, db->getToolListID(), {sSerialNumber}, [&](const OvikTool& tool)
        { return modelOf(tool.Tool_type) != sModel && tool.Tool_serial_number == sSerialNumber; });
    for (const QString& sId : lstIds)
    {
        OvikTool tool;
        tool.unserialize(db->getToolBlob(sId));
        others.append({sId, tool.Tool_type});
    }
    return others;
}

QStringList ToolSelectDialog::readFitting(ToolDatabase& db, const QStringList& lstOrder,
                                          const QStringList& lstHeld,
                                          const std::function<bool(const OvikTool&)>& admits,
                                          bool bWithoutSerialNumber)
{
    const QSet<QString> held = idsHolding(db, lstHeld, bWithoutSerialNumber);
    QStringList lstFitting;
    for (const QString& sId : lstOrder)
    {
        if (!held.contains(sId))
        {
            continue;
        }
        OvikTool tool;
        if (!tool.unserialize(db.getToolBlob(sId)))
        {
            qWarning() << shortFuncInfo(Q_FUNC_INFO) << ": skipped the unreadable tool" << sId;
            continue;
        }
        if (admits(tool))
        {
            lstFitting << sId;
        }
    }
    return lstFitting;
}

QSet<QString> ToolSelectDialog::idsHolding(ToolDatabase& db, const QStringList& lstTexts,
                                           bool bWithoutSerialNumber)
{
    // A document is stored as the hex digits of its UTF-8 text, so a text it holds is there
    // as hex digits too (they may also be found across two characters: the caller reads
    // each document found). A text that a document would hold escaped is not looked for.
    static const QRegularExpression escaped("[&<>\"'\r\n\t]");
    QStringList lstConditions;
    QStringList lstDigits;
    for (const QString& sText : lstTexts)
    {
        if (!sText.isEmpty() && !sText.contains(escaped))
        {
            lstConditions << QString("CAST(TLS_BLOB AS TEXT) LIKE :TEXT%1").arg(lstDigits.size());
            lstDigits << QString::fromLatin1(sText.toUtf8().toHex());
        }
    }
    // A document may also write a character of the text as a character reference or
    // through an entity of its own: one that holds either is read whatever it holds.
    static const QString sReferences = QString("CAST(TLS_BLOB AS TEXT) LIKE '%%1%' OR CAST(TLS_BLOB AS TEXT) LIKE '%%2%'")
                                           .arg(QString::fromLatin1(QByteArray("&#").toHex()),
                                                QString::fromLatin1(QByteArray("<!ENTITY").toHex()));
    QSqlQuery query(db.getDataBase());
    query.setForwardOnly(true);
    query.prepare(
        QString(bWithoutSerialNumber ? "SELECT TLS_ID, TLS_BLOB FROM Tools" : "SELECT TLS_ID FROM Tools") +
        (lstConditions.isEmpty() ? QString()
                                 : " WHERE (" + lstConditions.join(" AND ") + ") OR " + sReferences));
    for (int i = 0; i < lstDigits.size(); ++i)
    {
        query.bindValue(QString(":TEXT%1").arg(i), "%" + lstDigits.at(i) + "%", QSql::In);
    }
    QSet<QString> ids;
    if (!query.exec())
    {
        logSqlError(QtWarningMsg, Q_FUNC_INFO, query);
        return ids;
    }
    while (query.next())
    {
        if (!bWithoutSerialNumber || !carriesSerialNumber(query.value(1).toByteArray()))
        {
            ids.insert(query.value(0).toString());
        }
    }
    return ids;
}
