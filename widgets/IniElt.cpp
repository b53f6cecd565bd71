#include "IniElt.h"

#include <QDebug>
#include <QRegularExpression>
#include <QTextStream>

namespace
{
// A character that ends the search for a value continued on later lines.
const QRegularExpression& valueStart()
{
    static const QRegularExpression re("([A-Za-z0-9_[])");
    return re;
}

// Runs of name and value characters; anything else ("=" among them) separates them.
const QRegularExpression& nameOrValueRun()
{
    static const QRegularExpression re("([/ A-Za-z0-9_.\\-\"]+)");
    return re;
}

bool flushed(QTextStream& out)
{
    out.flush();
    return out.status() == QTextStream::Ok;
}
} // namespace

void IniElt::collectNames(QStringList&) const {}

void IniElt::collectKeys(QStringList&) const {}

QString IniElt::normalizedName() const
{
    return QString();
}

QVariant IniElt::getEltValue() const
{
    return QVariant();
}

void IniElt::setEltValue(const QVariant&) {}

IniElt* IniElt::findChild(const QString&) const
{
    return nullptr;
}

QStringList IniElt::getNames() const
{
    QStringList names;
    collectNames(names);
    return names;
}

QString IniElt::normalizeName(const QString& name)
{
    return name.toLower().replace(' ', '_');
}

IniEltChild::~IniEltChild()
{
    qDeleteAll(m_children);
}

void IniEltChild::trace() const
{
    for (const IniElt* child : m_children)
    {
        if (child == nullptr)
        {
            qDebug() << "Child is null";
            continue;
        }
        child->trace();
    }
}

bool IniEltChild::write(QTextStream& out) const
{
    bool ok = true;
    for (const IniElt* child : m_children)
    {
        ok = child->write(out) && ok;
    }
    return ok;
}

void IniEltChild::collectNames(QStringList& names) const
{
    for (const IniElt* child : m_children)
    {
        child->collectNames(names);
    }
}

void IniEltChild::collectKeys(QStringList& keys) const
{
    for (const IniElt* child : m_children)
    {
        child->collectKeys(keys);
    }
}

IniElt* IniEltChild::findChild(const QString& name) const
{
    return m_firstNamed.value(normalizeName(name), nullptr);
}

void IniEltChild::addChild(IniElt* child)
{
    if (child == nullptr)
    {
        return;
    }
    m_children.append(child);
    if (child->getType() != 1)
    {
        const QString name = child->normalizedName();
        if (!m_firstNamed.contains(name))
        {
            m_firstNamed.insert(name, child);
        }
    }
}

void IniEltComment::trace() const
{
    qDebug().noquote() << QString("IniEltComment") + m_sText;
}

bool IniEltComment::write(QTextStream& out) const
{
    out << m_sText << "\n";
    return flushed(out);
}

bool IniEltSection::matchHeader(const QString& line, QString* name)
{
    static const QRegularExpression re("\\[(\\w+)\\]");
    const QRegularExpressionMatch match = re.match(line);
    if (!match.hasMatch())
    {
        return false;
    }
    if (name != nullptr)
    {
        *name = match.captured(1);
    }
    return true;
}

void IniEltSection::trace() const
{
    qDebug().noquote() << QString("IniEltSection : ") + m_sName;
    IniEltChild::trace();
}

bool IniEltSection::write(QTextStream& out) const
{
    out << "[" << m_sName << "]"
        << "\n";
    const bool headerOk = flushed(out);
    return IniEltChild::write(out) && headerOk;
}

void IniEltSection::collectKeys(QStringList& keys) const
{
    QStringList own;
    IniEltChild::collectKeys(own);
    for (const QString& key : own)
    {
        keys.append(m_sName + "/" + key);
    }
}

void IniEltSection::parse(QTextStream& in)
{
    while (!in.atEnd())
    {
        const qint64 before = in.pos();
        const QString line = in.readLine();
        if (line.contains('@') || line.contains('='))
        {
            auto* property = new IniEltProperty(this);
            property->parse(line, in);
            addChild(property);
        }
        else if (line.contains('['))
        {
            // The next block begins: leave its line to the document's reader.
            in.seek(before);
            return;
        }
        else
        {
            addChild(new IniEltComment(line, this));
        }
    }
}

void IniEltProperty::trace() const
{
    qDebug().noquote()
        << QString("IniEltProperty : name %1, unite %2, value %3").arg(m_sName, m_sUnit, m_value.toString());
}

bool IniEltProperty::write(QTextStream& out) const
{
    if (!m_sUnit.isEmpty())
    {
        out << "@" << m_sUnit << "\n";
    }
    out << m_sName << "=";
    if (m_value.type() == QVariant::String)
    {
        out << "\"" << m_value.toString() << "\"";
    }
    else
    {
        out << m_value.toString();
    }
    out << ";"
        << "\n";
    return flushed(out);
}

void IniEltProperty::collectNames(QStringList& names) const
{
    names.append(m_sName);
}

void IniEltProperty::collectKeys(QStringList& keys) const
{
    keys.append(normalizeName(m_sName));
}

void IniEltProperty::parse(QString line, QTextStream& in)
{
    // A unit is written on its own line above its property.
    const int at = line.indexOf('@');
    if (at >= 0)
    {
        m_sUnit = line.mid(at + 1);
        line = in.readLine();
    }

    // "key=" with nothing that can start a value: the value is on a later line.
    const int equal = line.indexOf('=');
    if (equal > 0 && !line.mid(equal + 1).contains(valueStart()))
    {
        QString examined;
        bool found = false;
        while (!in.atEnd())
        {
            const qint64 before = in.pos();
            examined = in.readLine();
            if (IniEltSection::matchHeader(examined))
            {
                // A section header is never a value: the value stays empty and the
                // header opens its section as usual.
                in.seek(before);
                examined.clear();
                found = true;
                break;
            }
            const int start = examined.indexOf(valueStart());
            if (start >= 0)
            {
                line += examined.mid(start);
                found = true;
                break;
            }
        }
        if (!found)
        {
            line += examined;
        }
    }

    const int semicolon = line.indexOf(';');
    if (semicolon >= 0)
    {
        m_sComment = line.mid(semicolon + 1);
        line.truncate(semicolon);
    }

    QRegularExpressionMatchIterator runs = nameOrValueRun().globalMatch(line);
    if (runs.hasNext())
    {
        m_sName = normalizeName(runs.next().captured(1));
        if (runs.hasNext())
        {
            m_value = QVariant(runs.next().captured(1).remove('"'));
        }
    }
}
