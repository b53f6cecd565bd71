#pragma once

#include "WifiTypes.h"

#include <QDialog>
#include <QMap>
#include <QString>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QVBoxLayout;
class QHBoxLayout;

class Ui_WiFiChannelSelection
{
public:
    QVBoxLayout* verticalLayout;
    QHBoxLayout* horizontalLayout;
    QLabel* lblRegulatoryDomainFilter;
    QComboBox* cBxRegulatroyDomain;
    QScrollArea* scrollArea;
    QWidget* scrollAreaWidgetContents;
    QWidget* wdgMain;
    QLabel* lblWarningChannelOdinMsg;
    QLabel* lblWarningChannelNotAutorized;
    QPushButton* pBtnUnselectedAll;
    QPushButton* pBtnSelectAll;
    QDialogButtonBox* buttonBox;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

// Picks the channels of one radio band, sub-band by sub-band, each a one-row table of
// check boxes. OK writes the choice back into the caller's map and domain; Cancel
// changes nothing. An optional regulatory-domain filter disables what a domain forbids.
class WiFiChannelSelection : public QDialog
{
    Q_OBJECT

public:
    struct ChannelWifi
    {
        QString sLabel;
        bool bEnabled = false; // selected
        bool bAllowed = false; // may be selected
    };
    using ChannelMap = QMap<QString, QMap<int, ChannelWifi>>;

    WiFiChannelSelection(QWidget* parent, ChannelMap& channels, bool bDisplayRegulatoryDomainFilter,
                         Enum_WifiRegulatoryDomain& regulatoryDomain, bool bGroupBands);
    ~WiFiChannelSelection() override;

    // Width of a channel column for its label and channel number.
    static int getColumnWidth(const QString& sLabel, int iChannel);
    // Whether the domain of the filter forbids the channel.
    static bool isForbidden(int iDomain, int iChannel);

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_pBtnUnselectedAll_clicked();
    void on_pBtnSelectAll_clicked();
    void onCheckBoxToggled(bool bChecked);
    void onRegulatoryDomainChanged(int iIndex);

private:
    void initRegulatoryDomainFilter();
    void buildChannelTables();
    void addChannelColumn(QTableWidget* table, int iColumn, int iChannel, const ChannelWifi& channel,
                          const QString& sBand);
    void addGroupColumn(QTableWidget* table, int iColumn, const QMap<int, ChannelWifi>& channels,
                        const QString& sBand);
    QCheckBox* addCell(QTableWidget* table, int iColumn, const QString& sHeader);
    int computeTableWidth(QTableWidget* table) const;
    void updateNotAllowedState(QCheckBox* box);
    void updateGroupEnabledChannels(QCheckBox* box, bool bChecked);
    void updateModuleWarning();
    void updateNotAllowedWarning();
    void setAllChannelsChecked(bool bChecked);
    bool hasEnabledChannelChecked() const;
    void setOkButtonEnabled(bool bEnabled);

    Ui_WiFiChannelSelection* ui;
    ChannelMap& m_pChannels;
    bool m_bDisplayRegulatoryDomainFilter;
    Enum_WifiRegulatoryDomain& m_pRegulatoryDomain;
    bool m_bGroupBands;
};
