#pragma once

#include <QString>
#include <QWidget>

class QGridLayout;
class myLabelDisplayInfo;

// The message area's form: four self-hiding labels in one grid row, with spacers.
class Ui_messageStatusBar
{
public:
    QGridLayout* gridLayout;
    myLabelDisplayInfo* lblDisplayInfo;
    myLabelDisplayInfo* lblDisplayInfoError;
    myLabelDisplayInfo* lblDisplayInfoSaved;
    myLabelDisplayInfo* lblDisplayInfoWarning;

    void setupUi(QWidget* messageStatusBar);
    void retranslateUi(QWidget* messageStatusBar);
};

// A one-line message area that a page places in its form: information, error, warning
// and saved messages, each on its own label, shown until hidden or for the delay of
// its display type. The application style sheet colours the labels by their lblType.
class messageStatusBar : public QWidget
{
    Q_OBJECT

public:
    explicit messageStatusBar(QWidget* parent = nullptr);
    ~messageStatusBar() override;

    bool isDisplaying() const;

public slots:
    void displayWarning(QString sText, int iDisplayInfoType);
    void hideWarning();
    void displayInfo(QString sText, int iDisplayInfoType);
    void hideInfo();
    void displaySaved(QString sText, int iDisplayInfoType);
    void hideSaved();
    void displayError(QString sText, int iDisplayInfoType);
    void hideError();

private:
    Ui_messageStatusBar* ui;
};
