#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The INI text of a tool settings file from "Section/key" -> value pairs.
inline QString toolFileText(const QMap<QString, QString>& values)
{
    QMap<QString, QStringList> sections;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
    {
        const int slash = it.key().indexOf('/');
        sections[it.key().left(slash)].append(it.key().mid(slash + 1) + "=" + it.value());
    }
    QString text;
    for (auto it = sections.cbegin(); it != sections.cend(); ++it)
    {
        text += "[" + it.key() + "]\n" + it.value().join("\n") + "\n";
    }
    return text;
}
