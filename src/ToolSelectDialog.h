#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class Ui_ToolConfigDialog;

// Lets the user pick, among the stored tools that can be the docked tool, the one a read
// goes into. Built on the new-tool dialog's form, showing only the choice of identifiers
// and the discovered type. Created by its caller for one question.
class ToolSelectDialog : public QDialog
{
    Q_OBJECT

public:
    ToolSelectDialog(const QString& sToolName, const QStringList& lstToolIds, QWidget* parent = nullptr);
    ~ToolSelectDialog() override;
    ToolSelectDialog(const ToolSelectDialog&) = delete;
    ToolSelectDialog& operator=(const ToolSelectDialog&) = delete;

    QString getSelectedIdentification() const;

    // The rules by which the main window finds the stored tools a docked tool can be.
    // The name of a discovered tool type without folder, extension and version suffix.
    static QString discoveredBaseName(const QString& sTypeName);
    // The stored tools of the base name's model that carry the serial number, or when
    // none does, those that have no serial number yet; in database order.
    static QStringList findCandidates(const QString& sBaseName, const QString& sSerialNumber);

private:
    void initSelection();

    Ui_ToolConfigDialog* ui;
};
