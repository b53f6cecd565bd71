#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class QComboBox;

// The tool types found as enciphered ".acf" files in the "toolconfig" folder, with
// three lookups to a type's file: by tool type name, by model name and by tool type
// code. The first file found for a key keeps it. GUI thread only.
class ToolTypeLoader : public QObject
{
    Q_OBJECT
public:
    explicit ToolTypeLoader(QObject* parent = nullptr);

    // Rebuilds the tables from the application folder's "toolconfig"; true when a type was found.
    bool loadToolListFromDir();
    // Adds the types of one folder to the tables.
    void loadToolListFromPath(const QString& folder);

    QString getToolFilePath(const QString& toolTypeName) const;
    QString getToolFilePathFromType(const QString& code) const;
    QStringList getToolTypeNames() const;
    // Mode 1: the model name; any other mode: the name unchanged.
    QString getDisplayName(const QString& toolTypeName, int mode) const;
    void fillComboBox(QComboBox* combo, int mode);

    // Names written part number first ("12 345 678 9 - MODEL A") in today's form.
    static QString convertToolName(const QString& name);

signals:
    void sg_displayInfoLog(const QString& sText);

private:
    QMap<QString, QString> m_typeTable;
    QMap<QString, QString> m_modelTable;
    QMap<QString, QString> m_codeTable;
};
