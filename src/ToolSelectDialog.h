#pragma once

#include <QDialog>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class OvikTool;
class ToolDatabase;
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
    // Room a title bar takes beside its text: the window icon, the buttons, margins.
    static constexpr int kTitleBarExtra = 200;
    // The width that shows the whole title in a title bar (whose font may be bold).
    int titleBarWidth() const;

    // The rules by which the main window finds the stored tools a docked tool can be.
    // The name of a discovered tool type without folder, extension and version suffix.
    static QString discoveredBaseName(const QString& sTypeName);
    // The stored tools of the base name's model that carry the serial number, or when
    // none does, those that have no serial number yet; in database order.
    static QStringList findCandidates(const QString& sBaseName, const QString& sSerialNumber);
    // The stored tools of other models that carry the serial number, each with its tool
    // type; in database order.
    static QList<std::pair<QString, QString>> findOtherModelsOfSerialNumber(const QString& sBaseName,
                                                                            const QString& sSerialNumber);

private:
    void initSelection();

    // The tools that `admits` takes, read only among those whose stored document holds
    // every text of lstHeld (and carries no serial number, with bWithoutSerialNumber); in
    // the order of lstOrder.
    static QStringList readFitting(ToolDatabase& db, const QStringList& lstOrder, const QStringList& lstHeld,
                                   const std::function<bool(const OvikTool&)>& admits,
                                   bool bWithoutSerialNumber = false);
    // The tools whose stored document may hold every one of the texts (and, with
    // bWithoutSerialNumber, carries no serial number).
    static QSet<QString> idsHolding(ToolDatabase& db, const QStringList& lstTexts, bool bWithoutSerialNumber);

    Ui_ToolConfigDialog* ui;
};
