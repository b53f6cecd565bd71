#pragma once

#include <QString>
#include <QWidget>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;

// The status bar's form: a styled frame around the row that receives the cells.
class Ui_StatusBar
{
public:
    QGridLayout* gridLayout;
    QFrame* frame;
    QGridLayout* gridLayout_2;
    QHBoxLayout* horizontalLayout;

    void setupUi(QWidget* StatusBar);
    void retranslateUi(QWidget* StatusBar);
};

// A row of cells numbered from 1 in the order they are added, each a text label
// "lblText" + id and an optional icon label "lblIcon" + id. Timed cells show their
// text or icon for a display type's time (see myLabelDisplayInfo). Cells are never removed.
class StatusBar : public QWidget
{
    Q_OBJECT

public:
    StatusBar(QWidget* parent, bool separators);

    // iAlignment is a Qt horizontal alignment; 2 (right) puts the icon after the text.
    void addText(QString sText, int iAlignment, QString sIconPath, bool bScaledIcon);
    void addTimerText(QString sText, int iAlignment, QString sIconPath, bool bScaledIcon);
    QString getText(int iId);
    void addStretch(int iStretch);

    static QFrame* createSeparator(QWidget* parent, bool vertical);

public slots:
    void updateTimerText(int iId, QString sNewText, QString sNewStyleSheet, int iTime);
    void updateTimerIcon(int iId, QString sIconPath, int iTime, bool bScaledIcon);
    void updateText(int iId, QString sNewText);
    void updateStyleSheet(int iId, QString sNewStyleSheet);
    void updateIcon(int iId, QString sIconPath, bool bScaledIcon = true);

private:
    // Builds a cell of QLabel or myLabelDisplayInfo labels.
    template <class Label>
    void addCell(const QString& sText, int iAlignment, const QString& sIconPath, bool bScaledIcon,
                 bool bHidden);
    // Critical line when the id names no cell; ids above the count and 0 are refused.
    bool checkId(int iId, const char* sError) const;
    static void setIcon(QLabel* pLabel, const QString& sIconPath, bool bScaledIcon);

    Ui_StatusBar m_ui;
    int m_iTextCount = 0;
    int m_iCellCount = 0;
    bool m_bSeparators;
};
