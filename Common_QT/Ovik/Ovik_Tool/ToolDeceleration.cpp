#include "ToolDeceleration.h"

#include "AppFolder.h"
#include "OvikToolHost.h"
#include "ShortFuncInfo.h"
#include "ToolSettings.h"
#include "ToolSettingsCache.h"
#include "ToolTypeLoader.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>

namespace
{
const quint32 kRampDownDisabledTime = 30;
const quint32 kMaxToolTime = 0xFFFF;
const QChar kSeparator = ';';
} // namespace

bool ToolDeceleration::load(const QString& path)
{
    QFile file(AppFolder::resolve(QFileInfo(path).absoluteFilePath(), AppFolder::ForRead));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        qCritical().noquote() << shortFuncInfo(Q_FUNC_INFO) << "Unable to open file : " + path;
        return false;
    }
    QTextStream in(&file);
    QString header;
    if (!in.readLineInto(&header))
    {
        qCritical().noquote() << shortFuncInfo(Q_FUNC_INFO) << "File is empty : " + path;
        return false;
    }

    const QStringList columns = header.split(kSeparator);
    const int modelColumn = columns.indexOf("Model");
    const int decelerationColumn = columns.indexOf("Deceleration time");
    m_bColumnsFound =
        modelColumn >= 0 && modelColumn <= 0xFF && decelerationColumn >= 0 && decelerationColumn <= 0xFF;
    m_ucModelColumn = m_bColumnsFound ? quint8(modelColumn) : 0;
    m_ucDecelerationColumn = m_bColumnsFound ? quint8(decelerationColumn) : 0;

    bool bResult = true;
    QString line;
    while (in.readLineInto(&line) && !line.isEmpty())
    {
        QString model;
        quint32 time = 0;
        if (!parseLine(line, model, time))
        {
            qCritical().noquote() << shortFuncInfo(Q_FUNC_INFO) << "Error while reading line : " + line;
            bResult = false;
        }
        else if (time > kMaxToolTime)
        {
            // The tool holds the time in 16 bits: a larger one would reach it cut.
            qCritical().noquote() << shortFuncInfo(Q_FUNC_INFO)
                                  << "Deceleration time above FFFF in line : " + line;
            bResult = false;
        }
        else
        {
            m_table.insert(model, {time, kRampDownDisabledTime});
        }
    }
    return bResult;
}

bool ToolDeceleration::parseLine(const QString& line, QString& model, quint32& time) const
{
    if (line.isEmpty() || !m_bColumnsFound)
    {
        return false;
    }
    const QStringList fields = line.split(kSeparator);
    if (fields.size() <= qMax(m_ucModelColumn, m_ucDecelerationColumn))
    {
        return false;
    }
    bool ok = false;
    const quint32 value = fields.at(m_ucDecelerationColumn).toUInt(&ok, 16);
    if (!ok)
    {
        return false;
    }
    model = fields.at(m_ucModelColumn);
    time = value;
    return true;
}

bool ToolDeceleration::getFromToolSettings(const QString& model, quint16& time) const
{
    QString path;
    OvikToolHost* host = OvikToolHost::instance();
    if (host != nullptr && host->getToolTypeLoader() != nullptr)
    {
        path = host->getToolTypeLoader()->getToolFilePath(model);
    }
    if (!path.isEmpty() && QFile::exists(path))
    {
        const auto pSettings = ToolSettingsCache::settingsOf(path);
        const ToolSettings& settings = *pSettings;
        time = quint16(settings.getParam(1).toUInt());
        return true;
    }
    qCritical().noquote() << shortFuncInfo(Q_FUNC_INFO) << "File : " + path + " is missing.";
    return false;
}

bool ToolDeceleration::getAccelerationRampDownEnable(const QString& model, quint16& time) const
{
    const auto entry = m_table.constFind(model);
    if (entry != m_table.constEnd())
    {
        time = quint16(entry.value().uiEnabled);
        return true;
    }
    return getFromToolSettings(model, time);
}

bool ToolDeceleration::getAccelerationRampDownDisable(const QString& model, quint16& time) const
{
    const auto entry = m_table.constFind(model);
    if (entry != m_table.constEnd())
    {
        time = quint16(entry.value().uiDisabled);
        return true;
    }
    return getFromToolSettings(model, time);
}

void ToolDeceleration::trace() const
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO)
                       << "Tool deceleration values : " + QString::number(m_table.size());
    for (auto entry = m_table.constBegin(); entry != m_table.constEnd(); ++entry)
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO)
                           << entry.key() + " : " +
                                  QString("Deceleration on : %1, ").arg(entry.value().uiEnabled) +
                                  QString("Deceleration off : %1").arg(entry.value().uiDisabled);
    }
}
