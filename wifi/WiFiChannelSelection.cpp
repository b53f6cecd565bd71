#include "WiFiChannelSelection.h"

#include "ShortFuncInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtDebug>

namespace
{
const char* const kGroup2 = "U-NII band\r\n2";
const char* const kGroup2Ext = "U-NII band\r\n2 ext";
const char* const kRedStyle =
    "QWidget{ background-color:red;} QToolTip { background-color: white; color: red; }";
const char* const kNormalStyle =
    "QWidget{ background-color:transparent;} QToolTip { background-color: white; color: black; }";
} // namespace

void Ui_WiFiChannelSelection::setupUi(QDialog* dialog)
{
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->resize(511, 162);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName("verticalLayout");
    verticalLayout->setSpacing(2);
    verticalLayout->setContentsMargins(5, 5, 5, 5);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName("horizontalLayout");
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    lblRegulatoryDomainFilter = new QLabel(dialog);
    lblRegulatoryDomainFilter->setObjectName("lblRegulatoryDomainFilter");
    horizontalLayout->addWidget(lblRegulatoryDomainFilter);
    cBxRegulatroyDomain = new QComboBox(dialog);
    cBxRegulatroyDomain->setObjectName("cBxRegulatroyDomain");
    cBxRegulatroyDomain->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    cBxRegulatroyDomain->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    horizontalLayout->addWidget(cBxRegulatroyDomain);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(horizontalLayout);
    scrollArea = new QScrollArea(dialog);
    scrollArea->setObjectName("scrollArea");
    scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName("scrollAreaWidgetContents");
    auto* verticalLayout_2 = new QVBoxLayout(scrollAreaWidgetContents);
    verticalLayout_2->setObjectName("verticalLayout_2");
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    wdgMain = new QWidget(scrollAreaWidgetContents);
    wdgMain->setObjectName("wdgMain");
    verticalLayout_2->addWidget(wdgMain);
    scrollArea->setWidget(scrollAreaWidgetContents);
    verticalLayout->addWidget(scrollArea);
    lblWarningChannelOdinMsg = new QLabel(dialog);
    lblWarningChannelOdinMsg->setObjectName("lblWarningChannelOdinMsg");
    lblWarningChannelOdinMsg->setStyleSheet("color: rgb(212, 43, 30);");
    verticalLayout->addWidget(lblWarningChannelOdinMsg);
    lblWarningChannelNotAutorized = new QLabel(dialog);
    lblWarningChannelNotAutorized->setObjectName("lblWarningChannelNotAutorized");
    lblWarningChannelNotAutorized->setStyleSheet("color: rgb(212, 43, 30);");
    verticalLayout->addWidget(lblWarningChannelNotAutorized);
    auto* hLayoutButtons = new QHBoxLayout();
    hLayoutButtons->setObjectName("hLayoutButtons");
    pBtnUnselectedAll = new QPushButton(dialog);
    pBtnUnselectedAll->setObjectName("pBtnUnselectedAll");
    hLayoutButtons->addWidget(pBtnUnselectedAll);
    pBtnSelectAll = new QPushButton(dialog);
    pBtnSelectAll->setObjectName("pBtnSelectAll");
    hLayoutButtons->addWidget(pBtnSelectAll);
    hLayoutButtons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName("buttonBox");
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttonBox->setCenterButtons(false);
    hLayoutButtons->addWidget(buttonBox);
    verticalLayout->addLayout(hLayoutButtons);
    retranslateUi(dialog);
    QObject::connect(buttonBox, SIGNAL(accepted()), dialog, SLOT(accept()));
    QObject::connect(buttonBox, SIGNAL(rejected()), dialog, SLOT(reject()));
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_WiFiChannelSelection::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QString());
    const char* context = "WiFiChannelSelection";
    lblRegulatoryDomainFilter->setText(
        QCoreApplication::translate(context, "DCT_MOT_REGULATORY_DOMAIN_FILTER"));
    lblWarningChannelOdinMsg->setText(
        QCoreApplication::translate(context, "DCT_MOT_WARNING_WIFI_MODULE_CAN_ADAPT_SELECTED_CHANNELS"));
    lblWarningChannelNotAutorized->setText(QCoreApplication::translate(
        context, "DCT_MOT_WARNING_ENABLED_RED_CHANNELS_ARE_NOT_ALLOWED_IN_COUNTRY"));
    pBtnUnselectedAll->setText(QCoreApplication::translate(context, "DCT_MOT_UNSELECT_ALL"));
    pBtnSelectAll->setText(QCoreApplication::translate(context, "DCT_MOT_SELECT_ALL"));
}

WiFiChannelSelection::WiFiChannelSelection(QWidget* parent, ChannelMap& channels,
                                           bool bDisplayRegulatoryDomainFilter,
                                           Enum_WifiRegulatoryDomain& regulatoryDomain, bool bGroupBands)
    : QDialog(parent), ui(new Ui_WiFiChannelSelection), m_pChannels(channels),
      m_bDisplayRegulatoryDomainFilter(bDisplayRegulatoryDomainFilter), m_pRegulatoryDomain(regulatoryDomain),
      m_bGroupBands(bGroupBands)
{
    ui->setupUi(this);
    setStyleSheet("QDialog {border: 1px solid black}");
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO)
                       << QString(": m_bDisplayRegulatoryDomainFilter = %1")
                              .arg(m_bDisplayRegulatoryDomainFilter ? "true" : "false");
    if (m_bDisplayRegulatoryDomainFilter)
    {
        initRegulatoryDomainFilter();
    }
    buildChannelTables();
}

WiFiChannelSelection::~WiFiChannelSelection()
{
    delete ui;
}

void WiFiChannelSelection::initRegulatoryDomainFilter()
{
    ui->cBxRegulatroyDomain->clear();
    ui->cBxRegulatroyDomain->addItem("Worldwide", 1);
    ui->cBxRegulatroyDomain->addItem("FCC (" + tr("DCT_MOT_AMERICA") + ")", 2);
    ui->cBxRegulatroyDomain->addItem("ETSI (" + tr("DCT_MOT_EUROPE") + ")", 3);
    connect(ui->cBxRegulatroyDomain, SIGNAL(currentIndexChanged(int)), this,
            SLOT(onRegulatoryDomainChanged(int)), Qt::UniqueConnection);
    const int iIndex = ui->cBxRegulatroyDomain->findData(static_cast<int>(m_pRegulatoryDomain));
    if (iIndex >= 0)
    {
        ui->cBxRegulatroyDomain->setCurrentIndex(iIndex);
    }
}

void WiFiChannelSelection::buildChannelTables()
{
    ui->lblWarningChannelOdinMsg->hide();
    ui->lblWarningChannelNotAutorized->hide();
    ui->lblRegulatoryDomainFilter->setVisible(m_bDisplayRegulatoryDomainFilter);
    ui->cBxRegulatroyDomain->setVisible(m_bDisplayRegulatoryDomainFilter);

    auto* mainLayout = new QHBoxLayout(ui->wdgMain);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(2);
    int iTotalWidth = 0;
    for (auto band = m_pChannels.cbegin(); band != m_pChannels.cend(); ++band)
    {
        auto* column = new QVBoxLayout();
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        QLabel* caption = nullptr;
        if (m_pChannels.size() >= 2)
        {
            caption = new QLabel(band.key(), ui->wdgMain);
            caption->setAlignment(Qt::AlignHCenter);
        }
        auto* table = new QTableWidget(ui->wdgMain);
        table->setContentsMargins(0, 0, 0, 0);
        table->verticalHeader()->hide();
        table->setRowCount(1);
        if (m_bGroupBands && (band.key() == kGroup2 || band.key() == kGroup2Ext))
        {
            addGroupColumn(table, 0, band.value(), band.key());
        }
        else
        {
            int iColumn = 0;
            for (auto channel = band.value().cbegin(); channel != band.value().cend(); ++channel)
            {
                addChannelColumn(table, iColumn++, channel.key(), channel.value(), band.key());
            }
        }
        const int iWidth = computeTableWidth(table);
        table->setFixedWidth(iWidth);
        table->setFixedHeight(60);
        if (caption)
        {
            column->addWidget(caption);
        }
        column->addWidget(table);
        mainLayout->addLayout(column);
        iTotalWidth += iWidth;
    }
    setMinimumWidth(iTotalWidth + 20);
    setMinimumHeight(m_bDisplayRegulatoryDomainFilter ? 180 : 140);
    setOkButtonEnabled(hasEnabledChannelChecked());
    updateNotAllowedWarning();
}

QCheckBox* WiFiChannelSelection::addCell(QTableWidget* table, int iColumn, const QString& sHeader)
{
    auto* header = new QTableWidgetItem(sHeader);
    header->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    table->insertColumn(iColumn);
    table->setHorizontalHeaderItem(iColumn, header);
    auto* cell = new QWidget(table);
    cell->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* box = new QCheckBox(cell);
    layout->addWidget(box, 0, Qt::AlignCenter);
    table->setCellWidget(0, iColumn, cell);
    return box;
}

void WiFiChannelSelection::addChannelColumn(QTableWidget* table, int iColumn, int iChannel,
                                            const ChannelWifi& channel, const QString& sBand)
{
    QCheckBox* box = addCell(table, iColumn, channel.sLabel);
    connect(box, SIGNAL(toggled(bool)), this, SLOT(onCheckBoxToggled(bool)));
    box->setObjectName(sBand);
    box->setProperty("sChannel", iChannel);
    box->setProperty("isGroup", false);
    box->setChecked(channel.bEnabled);
    box->setEnabled(channel.bAllowed);
    table->setColumnWidth(iColumn, getColumnWidth(channel.sLabel, iChannel));
    updateNotAllowedState(box);
}

void WiFiChannelSelection::addGroupColumn(QTableWidget* table, int iColumn,
                                          const QMap<int, ChannelWifi>& channels, const QString& sBand)
{
    QStringList enabled;
    QStringList allowed;
    QString sHeader;
    for (auto it = channels.cbegin(); it != channels.cend(); ++it)
    {
        if (it.value().bEnabled)
        {
            enabled.append(QString::number(it.key()));
        }
        if (it.value().bAllowed)
        {
            allowed.append(QString::number(it.key()));
        }
        if (sHeader.isEmpty())
        {
            sHeader = it.value().sLabel;
        }
    }
    QCheckBox* box = addCell(table, iColumn, sHeader);
    box->setObjectName(sBand);
    box->setProperty("isGroup", true);
    box->setProperty("listAllowedChannels", allowed);
    box->setProperty("listEnabledChannel", enabled);
    box->setChecked(!enabled.isEmpty());
    box->setEnabled(!allowed.isEmpty());
    connect(box, SIGNAL(toggled(bool)), this, SLOT(onCheckBoxToggled(bool)));
    table->setColumnWidth(iColumn, getColumnWidth(sBand, 14));
    updateNotAllowedState(box);
}

int WiFiChannelSelection::getColumnWidth(const QString& sLabel, int iChannel)
{
    if (!sLabel.contains('#'))
    {
        return 120;
    }
    if (iChannel <= 13)
    {
        return 40;
    }
    if (sLabel.count('#') >= 2)
    {
        return 74;
    }
    return 42;
}

int WiFiChannelSelection::computeTableWidth(QTableWidget* table) const
{
    int iWidth = table->verticalHeader()->width() + 4;
    for (int i = 0; i < table->columnCount(); ++i)
    {
        iWidth += table->columnWidth(i);
    }
    return iWidth;
}

bool WiFiChannelSelection::isForbidden(int iDomain, int iChannel)
{
    static const QList<int> worldwide{12, 13, 14, 120, 124, 128, 149, 153, 157, 161, 165};
    static const QList<int> fcc{12, 13, 14, 120, 124, 128};
    switch (iDomain)
    {
    case 1:
        return worldwide.contains(iChannel);
    case 2:
        return fcc.contains(iChannel);
    case 3:
        return iChannel == 14;
    default:
        return false;
    }
}

void WiFiChannelSelection::onRegulatoryDomainChanged(int iIndex)
{
    qDebug() << Q_FUNC_INFO << "index" << iIndex << "data" << ui->cBxRegulatroyDomain->itemData(iIndex);
    const int iDomain = ui->cBxRegulatroyDomain->itemData(iIndex).toInt();
    for (QCheckBox* box : findChildren<QCheckBox*>())
    {
        const QVariant channel = box->property("sChannel");
        if (!channel.isValid())
        {
            continue;
        }
        if (isForbidden(iDomain, channel.toInt()))
        {
            box->setChecked(false);
            box->setEnabled(false);
        }
        else
        {
            box->setEnabled(true);
        }
    }
}

void WiFiChannelSelection::onCheckBoxToggled(bool bChecked)
{
    auto* box = qobject_cast<QCheckBox*>(sender());
    if (box == nullptr)
    {
        return;
    }
    updateGroupEnabledChannels(box, bChecked);
    updateNotAllowedState(box);
    updateModuleWarning();
    updateNotAllowedWarning();
    setOkButtonEnabled(bChecked || hasEnabledChannelChecked());
}

void WiFiChannelSelection::updateGroupEnabledChannels(QCheckBox* box, bool bChecked)
{
    if (!m_bGroupBands || !box->property("isGroup").toBool())
    {
        return;
    }
    box->setProperty("listEnabledChannel",
                     bChecked ? box->property("listAllowedChannels").toStringList() : QStringList());
}

void WiFiChannelSelection::updateNotAllowedState(QCheckBox* box)
{
    if (!m_bGroupBands || !box->property("isGroup").isValid())
    {
        return;
    }
    bool bNotAllowed = false;
    QWidget* cell = box->parentWidget();
    if (box->property("isGroup").toBool())
    {
        const QStringList allowed = box->property("listAllowedChannels").toStringList();
        const QStringList enabled = box->property("listEnabledChannel").toStringList();
        for (const QString& s : enabled)
        {
            if (!allowed.contains(s))
            {
                bNotAllowed = true;
            }
        }
        const QString sNone = tr("DCT_MOT_NONE");
        cell->setToolTip(
            tr("DCT_MOT_ALLOWED_CHANNELS") + " : " + (allowed.isEmpty() ? sNone : allowed.join(";")) + "\n" +
            tr("DCT_MOT_ENABLED_CHANNELS") + " : " + (enabled.isEmpty() ? sNone : enabled.join(";")));
    }
    else
    {
        bNotAllowed = !box->isEnabled() && box->isChecked();
    }
    box->setProperty("bEnabledChannelIsNotAllowed", bNotAllowed);
    cell->setStyleSheet(bNotAllowed ? kRedStyle : kNormalStyle);
}

void WiFiChannelSelection::updateModuleWarning()
{
    if (!m_bDisplayRegulatoryDomainFilter)
    {
        return;
    }
    static const QList<int> adapted{12, 13, 14, 149, 153, 157, 161, 165};
    bool bShow = false;
    for (QCheckBox* box : findChildren<QCheckBox*>())
    {
        const QVariant channel = box->property("sChannel");
        if (box->isChecked() && channel.isValid() && adapted.contains(channel.toInt()))
        {
            bShow = true;
        }
    }
    ui->lblWarningChannelOdinMsg->setVisible(bShow);
}

void WiFiChannelSelection::updateNotAllowedWarning()
{
    if (!m_bGroupBands)
    {
        return;
    }
    bool bShow = false;
    for (QCheckBox* box : findChildren<QCheckBox*>())
    {
        if (box->property("bEnabledChannelIsNotAllowed").toBool())
        {
            bShow = true;
        }
    }
    ui->lblWarningChannelNotAutorized->setVisible(bShow);
}

void WiFiChannelSelection::setAllChannelsChecked(bool bChecked)
{
    for (QCheckBox* box : findChildren<QCheckBox*>())
    {
        if (!bChecked || box->isEnabled())
        {
            box->setChecked(bChecked);
        }
    }
}

bool WiFiChannelSelection::hasEnabledChannelChecked() const
{
    for (QCheckBox* box : findChildren<QCheckBox*>())
    {
        if (box->isEnabled() && box->isChecked())
        {
            return true;
        }
    }
    return false;
}

void WiFiChannelSelection::setOkButtonEnabled(bool bEnabled)
{
    if (QPushButton* ok = ui->buttonBox->button(QDialogButtonBox::Ok))
    {
        ok->setEnabled(bEnabled);
    }
}

void WiFiChannelSelection::on_pBtnSelectAll_clicked()
{
    setAllChannelsChecked(true);
}

void WiFiChannelSelection::on_pBtnUnselectedAll_clicked()
{
    setAllChannelsChecked(false);
}

void WiFiChannelSelection::on_buttonBox_accepted()
{
    for (QCheckBox* box : findChildren<QCheckBox*>())
    {
        QMap<int, ChannelWifi> band = m_pChannels.value(box->objectName());
        if (box->property("isGroup").toBool())
        {
            const QStringList enabled = box->property("listEnabledChannel").toStringList();
            for (auto it = band.begin(); it != band.end(); ++it)
            {
                bool bEnabled = false;
                for (const QString& s : enabled)
                {
                    if (s.toInt() == it.key())
                    {
                        bEnabled = true;
                    }
                }
                it.value().bEnabled = bEnabled;
            }
        }
        else
        {
            const QVariant channel = box->property("sChannel");
            if (!channel.isValid())
            {
                continue;
            }
            band[channel.toInt()].bEnabled = box->isChecked();
        }
        m_pChannels[box->objectName()] = band;
    }
    m_pRegulatoryDomain =
        static_cast<Enum_WifiRegulatoryDomain>(ui->cBxRegulatroyDomain->currentData().toInt());
    accept();
}

void WiFiChannelSelection::on_buttonBox_rejected()
{
    reject();
}
