#pragma once

#include <QString>
#include <QWidget>

class QGridLayout;
class QTimer;
class myLabelDisplayInfo;

// The message bar's form: four labels in one grid row, separated by spacers.
class Ui_messageBar
{
public:
    QGridLayout* gridLayout;
    myLabelDisplayInfo* lblDisplayInfo;
    myLabelDisplayInfo* lblDisplayWarning;
    myLabelDisplayInfo* lblDisplayInfoError;
    myLabelDisplayInfo* lblDisplayInfoSaved;

    void setupUi(QWidget* messageBar);
    void retranslateUi(QWidget* messageBar);
};

// The message line of the main window: information and warning labels with fixed
// colours; error and saved labels coloured by the application style sheet through
// their lblType property. The warning label also holds two standing texts (why Write is
// off for the shown tool, and what its Write sends otherwise than stored): a warning shows
// above them, and hiding the warning leaves them.
class messageBar : public QWidget
{
    Q_OBJECT

public:
    explicit messageBar(QWidget* parent = nullptr);
    // The warning shown beside the standing texts; empty: none.
    QString warning() const { return m_sWarning; }

public slots:
    void displayInfo(QString sText, int iDisplayInfoType);
    void displayInfoWarning(QString sText, int iDisplayInfoType);
    void displaySaved(QString sText, int iDisplayInfoType);
    void displayError(QString sText, int iDisplayInfoType);
    void hideInfo();
    void hideWarning();
    void hideSaved();
    void hideError();
    // Empty: no standing text.
    void setStandingWarning(QString sText);
    // The second standing text, under the first; empty: none.
    void setStandingNote(QString sText);

private:
    void showWarnings();

    Ui_messageBar m_ui;
    QString m_sWarning;
    QString m_sStanding;
    QString m_sStandingNote;
    // The end of a timed warning (display types 2 and 3).
    QTimer* m_pWarningTimer = nullptr;
};
