#include "ToolTypeLoader.h"

#include "AppFolder.h"
#include "ShortFuncInfo.h"
#include "ToolSettings.h"
#include "ToolSettingsCache.h"

#include <QComboBox>
#include <QDebug>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

namespace
{
const QString kNameSeparator = " - ";

void addFirst(QMap<QString, QString>& table, const QString& key, const QString& path)
{
    if (!table.contains(key))
    {
        table.insert(key, path);
    }
}
} // namespace

ToolTypeLoader::ToolTypeLoader(QObject* parent) : QObject(parent) {}

bool ToolTypeLoader::loadToolListFromDir()
{
    qDebug() << "ToolTypeLoader::loadToolListFromDir()";
    m_typeTable.clear();
    m_modelTable.clear();
    m_codeTable.clear();
    loadToolListFromPath(AppFolder::path() + "/toolconfig");
    return !m_typeTable.isEmpty();
}

void ToolTypeLoader::loadToolListFromPath(const QString& folder)
{
    QDirIterator it(folder, QStringList() << "*.acf", QDir::Files);
    while (it.hasNext())
    {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString path = info.absoluteFilePath();

        // Only the extension goes: a model name may hold a dot ("MODEL 2.5 - 1").
        QString base = info.completeBaseName();
        const int version = base.indexOf("_V");
        if (version > 0)
        {
            base = base.left(version);
        }

        const int separator = base.lastIndexOf(kNameSeparator);
        if (separator > 0)
        {
            addFirst(m_modelTable, base.left(separator), path);
        }
        addFirst(m_typeTable, base, path);

        const auto pSettings = ToolSettingsCache::settingsOf(path);
        const ToolSettings& settings = *pSettings;
        addFirst(m_codeTable, settings.getToolType(), path);
    }
}

QString ToolTypeLoader::getToolFilePath(const QString& toolTypeName) const
{
    const auto type = m_typeTable.constFind(toolTypeName);
    if (type != m_typeTable.constEnd())
    {
        return type.value();
    }
    return m_modelTable.value(toolTypeName);
}

QString ToolTypeLoader::getToolFilePathFromType(const QString& code) const
{
    return m_codeTable.value(code);
}

QStringList ToolTypeLoader::getToolTypeNames() const
{
    return m_typeTable.keys();
}

QString ToolTypeLoader::getDisplayName(const QString& toolTypeName, int mode) const
{
    if (mode == 1)
    {
        return toolTypeName.section(kNameSeparator, 0, 0);
    }
    return toolTypeName;
}

void ToolTypeLoader::fillComboBox(QComboBox* combo, int mode)
{
    if (combo == nullptr)
    {
        reportAssert("false", __FILE__, __LINE__);
        emit sg_displayInfoLog("ToolTypeLoader::fillComboBox() : combobox is NULL!");
        return;
    }
    combo->clear();
    for (auto type = m_typeTable.constBegin(); type != m_typeTable.constEnd(); ++type)
    {
        const QString& path = type.value();
        combo->addItem(getDisplayName(type.key(), mode), path);
        const QString code = m_codeTable.key(path);
        bool ok = false;
        const unsigned int uiCode = code.toUInt(&ok, 16);
        combo->setItemData(combo->count() - 1, ok ? uiCode : 0u, Qt::UserRole + 1);
    }
}

QString ToolTypeLoader::convertToolName(const QString& name)
{
    static const QRegularExpression oldForm("((\\d{2,4} ){3}(\\d{1,2}){1})( - ){1}");
    const QRegularExpressionMatch match = oldForm.match(name);
    if (!match.hasMatch() || match.capturedStart(0) != 0)
    {
        return name;
    }
    QString converted = name;
    converted.remove(match.captured(0));
    converted += kNameSeparator + match.captured(1);
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO)
                       << "convert old tool type name [" + name + "] to new tool type name [" + converted +
                              "]";
    return converted;
}
