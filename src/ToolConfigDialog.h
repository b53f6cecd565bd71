#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

class QComboBox;
class QDialogButtonBox;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class myLabelDisplayInfo;
class myLineEdit;

// The form shared by the new-tool dialog and the tool selection dialog.
class Ui_ToolConfigDialog
{
public:
    QVBoxLayout* verticalLayout_2 = nullptr;
    QLabel* lbl_ID = nullptr;
    myLineEdit* mylEdToolIdentification = nullptr;
    QComboBox* cBxToolsIdentifier = nullptr;
    QLabel* lbl_Type = nullptr;
    QHBoxLayout* _2 = nullptr;
    QComboBox* cBxToolType = nullptr;
    QPushButton* pBtnUpdate = nullptr;
    QLabel* lblInfo = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    QHBoxLayout* toolBtnLayout_1 = nullptr;
    QProgressBar* transferProgress = nullptr;
    myLabelDisplayInfo* lblTransferDone = nullptr;
    myLabelDisplayInfo* lblTransferFailed = nullptr;
    myLabelDisplayInfo* lblWrongTool = nullptr;
    QWidget* widgetContainer = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    myLabelDisplayInfo* lblTransferMessage = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
    QPushButton* okButton() const;
    // Hides the progress bar and the four read result labels.
    void hideTransferDisplay();
};

// The modal dialog in which the user names a tool before the tool list creates it (new
// tool: a type is required) or pastes a copy (no type). Update reads the type of the tool
// standing in the dock and selects it. Created by its caller for one question, GUI thread.
class ToolConfigDialog : public QDialog
{
    Q_OBJECT

public:
    // Builds the object that identifies the docked tool on a port: it has the signals
    // sg_initConnection(), sg_noToolConnected(), sg_portAlreadyUsed(), sg_transferError(),
    // sg_transferFinished(), sg_toolTypeChanged(QString) and the slot start(). The
    // object is unparented and deletes itself after its ending signal.
    using ToolReaderFactory = std::function<QObject*(const QString& portName)>;

    ToolConfigDialog(bool bNewTool, const QStringList& lstToolIds, QWidget* parent = nullptr);
    ~ToolConfigDialog() override;
    ToolConfigDialog(const ToolConfigDialog&) = delete;
    ToolConfigDialog& operator=(const ToolConfigDialog&) = delete;

    QString getToolIdentification() const;
    QString getToolType() const;

    // The dock identification has its own module; it installs its factory here.
    static void setToolReaderFactory(ToolReaderFactory factory);
    static const ToolReaderFactory& toolReaderFactory();

signals:
    void sg_displayInfoLog(QString);
    void sg_finalState();
    void sg_displayInfoWarning(QString sText, int iDisplayInfoType);
    void sg_hideInfoWarning();

public slots:
    void done(int r) override;
    void onIdentificationChanged(QString stext);
    void onInitType(QString sText);
    void setType(QString sText);
    void initUpdate();
    void initConnection();
    void startTransferRead();
    void setFailureReason(QString sTextId);
    void transferNOK();
    void transferOK();
    void transferRange(int iValue, int iMax);
    void toolCompatibilityError();
    void toolTypeError();
    void toolConfigurationCorrupted();
    void toolIdentifierIncompatible();
    void toolSerialNumberIncompatible();
    void noToolConnected();
    void portAlreadyUsed();
    void updateBtnState(bool bEnable);
    void onComSet(QString sComPort);

private:
    void initDialog();
    // A read ended with a message in lblWrongTool.
    void showWrongTool(const char* sTextId, const QString& sLog);
    void warnThroughMainWindow(const char* sTitleId, const char* sTextId, int iKind, const QString& sLog);

    Ui_ToolConfigDialog* ui;
    QStringList m_lstToolIds;
    bool m_bNewTool;
    // The cause the identification gave before its failed outcome, if any.
    QString m_sFailureReason;
};
