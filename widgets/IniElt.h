#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QTextStream;

// Elements of an INI document. The tree keeps every line of the text (comments and
// blank lines included) so that a document read and written back keeps its layout.
// A parent owns its children; the parent pointer of a child is a plain back-reference.
class IniElt
{
public:
    explicit IniElt(IniElt* parent) : m_pParent(parent) {}
    virtual ~IniElt() = default;
    IniElt(const IniElt&) = delete;
    IniElt& operator=(const IniElt&) = delete;

    virtual int getType() const = 0;
    virtual void trace() const = 0;
    virtual bool write(QTextStream& out) const = 0;
    virtual void collectNames(QStringList& names) const;
    virtual void collectKeys(QStringList& keys) const;
    // The name as normalizeName gives it; empty for an element without one.
    virtual QString normalizedName() const;
    virtual QVariant getEltValue() const;
    virtual void setEltValue(const QVariant& value);
    virtual IniElt* findChild(const QString& name) const;

    IniElt* getParent() const { return m_pParent; }
    QStringList getNames() const;

    // Lower case with every space turned into "_": lookups ignore case and treat both alike.
    static QString normalizeName(const QString& name);

private:
    IniElt* m_pParent;
};

// An element with children: all of them in document order, and for lookups the first
// named one (everything but comments) of each name, as named when it was added.
class IniEltChild : public IniElt
{
public:
    explicit IniEltChild(IniElt* parent) : IniElt(parent) {}
    ~IniEltChild() override;

    void trace() const override;
    bool write(QTextStream& out) const override;
    void collectNames(QStringList& names) const override;
    void collectKeys(QStringList& keys) const override;
    IniElt* findChild(const QString& name) const override;

    void addChild(IniElt* child);

private:
    QList<IniElt*> m_children;
    QHash<QString, IniElt*> m_firstNamed;
};

// One line kept verbatim (without its line end).
class IniEltComment : public IniElt
{
public:
    IniEltComment(const QString& text, IniElt* parent) : IniElt(parent), m_sText(text) {}

    int getType() const override { return 1; }
    void trace() const override;
    bool write(QTextStream& out) const override;

    void setComment(const QString& text) { m_sText = text; }

private:
    QString m_sText;
};

// A block opened by a "[name]" header; it reads its own lines up to the next header.
class IniEltSection : public IniEltChild
{
public:
    explicit IniEltSection(IniElt* parent) : IniEltChild(parent) {}

    int getType() const override { return 2; }
    void trace() const override;
    bool write(QTextStream& out) const override;
    void collectKeys(QStringList& keys) const override;
    QString normalizedName() const override { return m_sName; }

    void parse(QTextStream& in);
    // Before the section is added to its parent, which looks it up by this name.
    void setName(const QString& name) { m_sName = normalizeName(name); }

    // Whether the line holds a section header "[name]"; the name (as written) goes to name.
    static bool matchHeader(const QString& line, QString* name = nullptr);

private:
    QString m_sName;
};

// One key of a section, with an optional unit given on an "@unit" line above it.
class IniEltProperty : public IniElt
{
public:
    explicit IniEltProperty(IniElt* parent) : IniElt(parent) {}

    int getType() const override { return 3; }
    void trace() const override;
    bool write(QTextStream& out) const override;
    void collectNames(QStringList& names) const override;
    void collectKeys(QStringList& keys) const override;
    QString normalizedName() const override { return m_sName; }
    QVariant getEltValue() const override { return m_value; }
    void setEltValue(const QVariant& value) override { m_value = value; }

    void parse(QString line, QTextStream& in);
    QString getComment() const { return m_sComment; }

private:
    QString m_sName;
    QString m_sUnit;
    QVariant m_value;
    QString m_sComment;
};
