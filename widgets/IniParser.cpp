#include "IniParser.h"

#include "AppFolder.h"
#include "ShortFuncInfo.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

bool IniParser::parse(QTextStream& in)
{
    while (!in.atEnd())
    {
        const QString line = in.readLine();
        QString name;
        if (IniEltSection::matchHeader(line, &name))
        {
            auto* section = new IniEltSection(this);
            section->setName(name);
            section->parse(in);
            addChild(section);
        }
        else
        {
            addChild(new IniEltComment(line, this));
        }
    }
    return true;
}

int IniParser::splitKey(const QString& key, QStringList& parts)
{
    parts = normalizeName(key).split('/');
    return parts.size();
}

IniElt* IniParser::findKey(const QString& key, bool namesBeyondSecond) const
{
    QStringList parts;
    const int count = splitKey(key, parts);
    if (count == 1)
    {
        return findChild(parts.at(0));
    }
    const QString name = namesBeyondSecond ? parts.mid(1).join('/') : parts.at(1);
    const IniElt* container = this;
    if (!parts.at(0).isEmpty())
    {
        container = findChild(parts.at(0));
    }
    return container != nullptr ? container->findChild(name) : nullptr;
}

QVariant IniParser::getValue(const QString& key, const QVariant& defaultValue, QString* error) const
{
    if (error != nullptr)
    {
        error->clear();
    }
    const IniElt* elt = findKey(key, true);
    if (elt != nullptr)
    {
        return elt->getEltValue();
    }
    if (error != nullptr)
    {
        *error = "key " + key + " not found";
    }
    return defaultValue;
}

bool IniParser::contains(const QString& key) const
{
    return findKey(key, false) != nullptr;
}

void IniParser::setValue(const QString& key, const QVariant& value)
{
    IniElt* elt = findKey(key, false);
    if (elt != nullptr)
    {
        elt->setEltValue(value);
    }
}

QString IniParser::getVersion() const
{
    return getValue("General/Version", QVariant(-1)).toString();
}

bool IniParser::loadFile(const QString& path)
{
    QFile file(AppFolder::resolve(QFileInfo(path).absoluteFilePath(), AppFolder::ForRead));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        qCritical() << shortFuncInfo(Q_FUNC_INFO) << "cannot open file" << path;
        return false;
    }
    QTextStream in(&file);
    return parse(in);
}

bool IniParser::saveFile(const QString& path) const
{
    QFile file(AppFolder::resolve(QFileInfo(path).absoluteFilePath(), AppFolder::ForWrite));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    {
        qCritical() << shortFuncInfo(Q_FUNC_INFO) << "cannot open file" << path;
        return false;
    }
    // The tree is written as text first so that its line ends can be written as CR LF,
    // the text-mode line end of the files this program exchanges.
    QString text;
    QTextStream buffer(&text);
    const bool written = write(buffer);
    QTextStream out(&file);
    out << text.replace("\n", "\r\n");
    out.flush();
    file.close();
    if (out.status() != QTextStream::Ok || file.error() != QFileDevice::NoError)
    {
        qCritical() << shortFuncInfo(Q_FUNC_INFO) << "cannot write file" << path;
        return false;
    }
    return written;
}
