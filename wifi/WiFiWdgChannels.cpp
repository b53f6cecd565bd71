// The regulatory domain and channel side of the Wi-Fi parameter form.
#include "WiFiWdg.h"

#include "ShortFuncInfo.h"
#include "WiFiWdgForm.h"

#include <QStandardItemModel>
#include <QtDebug>

namespace
{
const QStringList kOrder12 = QString("1,6,11,2,7,3,8,4,9,5,10").split(',');
const QStringList kOrder34 = QString("1,6,11,2,7,12,3,8,13,4,9,5,10").split(',');
constexpr int kPadded24Entries = 14;

WiFiChannelSelection::ChannelWifi channel(const QString& sLabel)
{
    WiFiChannelSelection::ChannelWifi c;
    c.sLabel = sLabel;
    c.bEnabled = false;
    c.bAllowed = true;
    return c;
}
} // namespace

// ---------------------------------------------------------------- domain

void WiFiWdg::fillRegulatoryDomains()
{
    QComboBox* box = ui->cBxDomainControl;
    const int iIndex = box->currentIndex();
    // A stored domain the list does not offer stays shown through a refill.
    const bool bStored = showsStoredValue(box);
    const int iStoredDomain = getRegulatoryDomain();
    const bool bBlocked = box->blockSignals(true);
    box->clear();
    box->addItem("Worldwide", 1);
    box->addItem("FCC (" + tr("DCT_MOT_AMERICA") + ")", 2);
    box->addItem("ETSI (" + tr("DCT_MOT_EUROPE") + ")", 3);
    box->addItem("TELEC (" + tr("DCT_MOT_JAPAN") + ")", 4);
    box->addItem(tr("DCT_MOT_UNDEFINED"), 0);
    if (auto* model = qobject_cast<QStandardItemModel*>(box->model()))
    {
        if (QStandardItem* item = model->item(box->findData(0)))
        {
            item->setEnabled(false);
        }
    }
    if (bStored)
    {
        selectStoredValue(box, iStoredDomain);
    }
    else
    {
        box->setCurrentIndex(iIndex);
    }
    box->blockSignals(bBlocked);
    box->setEnabled(!m_bDomainInChannelDialog);
}

int WiFiWdg::getRegulatoryDomain() const
{
    return ui->cBxDomainControl->currentIndex() < 0 ? 0 : ui->cBxDomainControl->currentData().toInt();
}

int WiFiWdg::getEffectiveRegulatoryDomain() const
{
    if (m_bDomainInChannelDialog && m_regulatoryDomain != REGULATORY_DOMAIN_UNDEFINED)
    {
        return m_regulatoryDomain;
    }
    return getRegulatoryDomain();
}

void WiFiWdg::setRegulatoryDomainValue(int iDomain)
{
    const int iIndex = ui->cBxDomainControl->findData(iDomain);
    if (iIndex >= 0)
    {
        ui->cBxDomainControl->setCurrentIndex(iIndex);
    }
    if (ui->cBxDomainControl->currentIndex() < 0 && ui->cBxDomainControl->count() > 0)
    {
        ui->cBxDomainControl->setCurrentIndex(0);
    }
}

void WiFiWdg::setRegulatoryDomain(const QString& sDomain)
{
    bool bOk = false;
    const int iDomain = sDomain.toInt(&bOk);
    if (!bOk || iDomain == 0)
    {
        return;
    }
    fillRegulatoryDomains();
    if (ui->cBxDomainControl->findData(iDomain) < 0)
    {
        // A domain the list does not offer is shown as stored, and written back as it is.
        selectStoredValue(ui->cBxDomainControl, iDomain);
    }
    else
    {
        setRegulatoryDomainValue(iDomain);
    }
    updateChannelList();
    check24GHz();
    update5GHzButton();
    check5GHz();
    emit itemChange();
}

void WiFiWdg::setRegulatoryDomainAndChannels(int iDomain, const QList<unsigned>* pChannels)
{
    fillRegulatoryDomains();
    setRegulatoryDomainValue(iDomain);
    if (pChannels)
    {
        setChannelList(*pChannels);
    }
    updateChannelList();
}

void WiFiWdg::setRegulatoryDomainFocus()
{
    ui->cBxDomainControl->setFocus(Qt::OtherFocusReason);
}

void WiFiWdg::currentDomainControlChanged(int)
{
    applyConnectBlueLimitation();
    updateChannelList();
    m_regulatoryDomain = static_cast<Enum_WifiRegulatoryDomain>(getRegulatoryDomain());
    // A domain chosen takes back the mark of a refused write.
    if (m_regulatoryDomain != REGULATORY_DOMAIN_UNDEFINED)
    {
        markField(ui->cBxDomainControl, false);
    }
}

void WiFiWdg::currentCountryCodeChanged(int)
{
    updateChannelList();
}

// ---------------------------------------------------------------- bands

bool WiFiWdg::is24GHzChecked() const
{
    return m_bExclusiveBands ? ui->rBt24GHz->isChecked() : ui->chBx24GHz->isChecked();
}

bool WiFiWdg::is5GHzChecked() const
{
    return m_bExclusiveBands ? ui->rBt5GHz->isChecked() : ui->chBx5GHz->isChecked();
}

void WiFiWdg::set24GHzChecked(bool bChecked)
{
    if (m_bExclusiveBands)
    {
        ui->rBt24GHz->setChecked(bChecked);
    }
    else
    {
        ui->chBx24GHz->setChecked(bChecked);
    }
}

void WiFiWdg::set5GHzChecked(bool bChecked)
{
    if (m_bExclusiveBands)
    {
        ui->rBt5GHz->setChecked(bChecked);
    }
    else
    {
        ui->chBx5GHz->setChecked(bChecked);
    }
}

void WiFiWdg::block24GHzSignals(bool bBlock)
{
    if (m_bExclusiveBands)
    {
        ui->rBt24GHz->blockSignals(bBlock);
    }
    else
    {
        ui->chBx24GHz->blockSignals(bBlock);
    }
}

void WiFiWdg::set5GHzEnabled(bool bEnabled)
{
    ui->chBx5GHz->setEnabled(bEnabled);
}

void WiFiWdg::set24GHzFocus()
{
    ui->chBx24GHz->setFocus(Qt::OtherFocusReason);
}

void WiFiWdg::set5GHzFocus()
{
    ui->chBx5GHz->setFocus(Qt::OtherFocusReason);
}

QString WiFiWdg::get24GHzButtonText() const
{
    return ui->pBtnChannels24ghz->text();
}

void WiFiWdg::set24GHzButtonText(const QString& sText)
{
    ui->pBtnChannels24ghz->setText(sText);
}

void WiFiWdg::set24GHzButtonFocus()
{
    ui->pBtnChannels24ghz->setFocus(Qt::OtherFocusReason);
}

QString WiFiWdg::get5GHzButtonText() const
{
    return ui->pBtnChannels5ghz->text();
}

void WiFiWdg::set5GHzButtonText(const QString& sText)
{
    ui->pBtnChannels5ghz->setText(sText);
}

void WiFiWdg::set5GHzButtonFocus()
{
    ui->pBtnChannels5ghz->setFocus(Qt::OtherFocusReason);
}

void WiFiWdg::initBands()
{
    check24GHz();
    reset24GHzChannels();
    check5GHz();
    reset5GHzChannels(false);
    emit itemChange();
}

void WiFiWdg::check24GHz()
{
    const bool bOn = is24GHzChecked();
    ui->pBtnChannels24ghz->setEnabled(bOn);
    if (!bOn)
    {
        reset24GHzChannels();
    }
    apply24GHzDomainRules();
}

void WiFiWdg::check5GHz()
{
    const bool bOn = is5GHzChecked();
    ui->pBtnChannels5ghz->setEnabled(bOn);
    if (!bOn)
    {
        reset5GHzChannels(false);
    }
}

void WiFiWdg::onFrequencyChanged24GHz()
{
    onFrequencyChanged(false);
}

void WiFiWdg::onFrequencyChanged5GHz()
{
    onFrequencyChanged(true);
}

void WiFiWdg::onFrequencyChanged(bool b5GHz)
{
    if (is5GHzChecked())
    {
        ensure5GHzDefaultChannel();
    }
    if (is24GHzChecked())
    {
        ensure24GHzDefaultChannel();
    }
    fillRegulatoryDomains();
    if (b5GHz)
    {
        check5GHz();
    }
    else
    {
        check24GHz();
    }
    emit itemChange();
    emit sg_channelSelectionChanged();
}

void WiFiWdg::updateChannelList()
{
    apply24GHzDomainRules();
    apply5GHzDomainRules();
    update24GHzButton();
    update5GHzButton();
    ensureDefaultChannel(getChannelList());
    emit itemChange();
}

// ---------------------------------------------------------------- channel maps

void WiFiWdg::reset24GHzChannels()
{
    m_channels24.clear();
    QMap<int, WiFiChannelSelection::ChannelWifi>& band = m_channels24[kBand24];
    for (int i = 1; i <= 13; ++i)
    {
        band.insert(i, channel("#" + QString::number(i)));
    }
    update24GHzButton();
}

void WiFiWdg::reset5GHzChannels(bool bSelect52)
{
    m_channels5.clear();
    for (int c : {36, 40, 44, 48})
    {
        m_channels5[kBand5_1].insert(c, channel("#" + QString::number(c)));
    }
    m_channels5[kBand5_2].insert(52, channel("#52-#64"));
    m_channels5[kBand5_2][52].bEnabled = bSelect52;
    m_channels5[kBand5_2ext].insert(100, channel("#100-#140"));
    for (int c : {149, 153, 157, 161, 165})
    {
        m_channels5[kBand5_3].insert(c, channel("#" + QString::number(c)));
    }
    update5GHzButton();
}

void WiFiWdg::select24GHzChannel(int iChannel)
{
    WiFiChannelSelection::ChannelWifi& c = m_channels24[kBand24][iChannel];
    c.bEnabled = true;
    c.bAllowed = true;
}

void WiFiWdg::select5GHzChannel(const QString& sBand, int iChannel)
{
    WiFiChannelSelection::ChannelWifi& c = m_channels5[sBand][iChannel];
    c.bEnabled = true;
    c.bAllowed = true;
}

void WiFiWdg::set24GHzChannelEnabled(int iChannel, bool bEnabled)
{
    m_channels24[kBand24][iChannel].bEnabled = bEnabled;
}

void WiFiWdg::set5GHzChannelEnabled(const QString& sBand, int iChannel, bool bEnabled)
{
    m_channels5[sBand][iChannel].bEnabled = bEnabled;
}

void WiFiWdg::set24GHzChannelAllowed(int iChannel, bool bAllowed)
{
    m_channels24[kBand24][iChannel].bAllowed = bAllowed;
}

void WiFiWdg::set5GHzChannelAllowed(const QString& sBand, int iChannel, bool bAllowed)
{
    m_channels5[sBand][iChannel].bAllowed = bAllowed;
}

void WiFiWdg::setBandChannelsEnabled(const QString& sBand, bool bEnabled)
{
    if (!m_channels5.contains(sBand))
    {
        return;
    }
    for (auto& c : m_channels5[sBand])
    {
        c.bEnabled = bEnabled;
    }
}

void WiFiWdg::setBandChannelsAllowed(const QString& sBand, bool bAllowed)
{
    if (!m_channels5.contains(sBand))
    {
        return;
    }
    for (auto& c : m_channels5[sBand])
    {
        c.bAllowed = bAllowed;
    }
}

bool WiFiWdg::hasEnabledChannel(const ChannelMap& map, const QString& sBand)
{
    for (const auto& c : map.value(sBand))
    {
        if (c.bEnabled)
        {
            return true;
        }
    }
    return false;
}

bool WiFiWdg::hasAllowedChannel(const ChannelMap& map, const QString& sBand)
{
    for (const auto& c : map.value(sBand))
    {
        if (c.bAllowed)
        {
            return true;
        }
    }
    return false;
}

WiFiChannelSelection::ChannelWifi WiFiWdg::findChannel(const ChannelMap& map, int iChannel,
                                                       const QString& sBand)
{
    if (!sBand.isEmpty())
    {
        return map.value(sBand).value(iChannel);
    }
    for (const auto& band : map)
    {
        if (band.contains(iChannel))
        {
            return band.value(iChannel);
        }
    }
    return WiFiChannelSelection::ChannelWifi();
}

void WiFiWdg::apply24GHzDomainRules()
{
    const bool bEtsi = getEffectiveRegulatoryDomain() == REGULATORY_DOMAIN_ETSI;
    if (!m_channels24.contains(kBand24))
    {
        return;
    }
    for (int c : {12, 13})
    {
        if (!m_channels24[kBand24].contains(c))
        {
            continue;
        }
        WiFiChannelSelection::ChannelWifi& rec = m_channels24[kBand24][c];
        rec.bAllowed = bEtsi;
        if (!bEtsi)
        {
            rec.bEnabled = false;
        }
    }
}

void WiFiWdg::apply5GHzDomainRules()
{
    const int iDomain = getEffectiveRegulatoryDomain();
    if (iDomain == 1 || iDomain == 4)
    {
        setBandChannelsAllowed(kBand5_1, true);
        setBandChannelsAllowed(kBand5_2, true);
        setBandChannelsAllowed(kBand5_2ext, true);
        setBandChannelsAllowed(kBand5_3, false);
        setBandChannelsEnabled(kBand5_3, false);
    }
    else if (iDomain == 2 || iDomain == 3)
    {
        for (const char* band : {kBand5_1, kBand5_2, kBand5_2ext, kBand5_3})
        {
            setBandChannelsAllowed(band, true);
        }
    }
}

// ---------------------------------------------------------------- channel lists

QStringList WiFiWdg::wpaOrder(int iDomain) const
{
    if (iDomain == 1 || iDomain == 2)
    {
        return kOrder12;
    }
    if (iDomain == 3 || iDomain == 4)
    {
        return kOrder34;
    }
    return QStringList();
}

QString WiFiWdg::getChannelList()
{
    QString sText;
    const int iDomain = getEffectiveRegulatoryDomain();
    const bool bAnyAllowed =
        hasAllowedChannel(m_channels24, kBand24) || hasAllowedChannel(m_channels5, kBand5_1) ||
        hasAllowedChannel(m_channels5, kBand5_2) || hasAllowedChannel(m_channels5, kBand5_2ext) ||
        hasAllowedChannel(m_channels5, kBand5_3);
    if (!bAnyAllowed && iDomain >= 1 && iDomain <= 4)
    {
        return wpaOrder(iDomain).join(",");
    }
    if (is24GHzChecked())
    {
        const QStringList order = wpaOrder(iDomain);
        const QMap<int, WiFiChannelSelection::ChannelWifi> band = m_channels24.value(kBand24);
        int iCount = 0;
        for (int i = 0; i < band.size() && i < order.size(); ++i)
        {
            if (band.value(order.at(i).toInt()).bEnabled)
            {
                sText += (sText.isEmpty() ? "" : ",") + order.at(i);
                ++iCount;
            }
        }
        if (!is5GHzChecked())
        {
            // Padded to the module's fixed number of entries; no empty first entry.
            for (; iCount < kPadded24Entries; ++iCount)
            {
                sText += sText.isEmpty() ? "0" : ",0";
            }
        }
    }
    if (is5GHzChecked())
    {
        for (auto band = m_channels5.cbegin(); band != m_channels5.cend(); ++band)
        {
            for (auto c = band.value().cbegin(); c != band.value().cend(); ++c)
            {
                if (!c.value().bEnabled)
                {
                    continue;
                }
                sText += (sText.isEmpty() ? "" : ",") + QString::number(c.key());
                if (c.key() == 52)
                {
                    sText += ",56,60,64";
                }
                else if (c.key() == 100)
                {
                    sText += ",104,108,112,116,132,136,140";
                }
            }
        }
    }
    qDebug().noquote() << shortFuncInfo("QString WiFiWdg::getChannelList()") << "list: " << sText;
    return sText;
}

QStringList WiFiWdg::getChannelStringList()
{
    const QString sText = getChannelList();
    return sText.isEmpty() ? QStringList() : sText.split(',', Qt::KeepEmptyParts, Qt::CaseSensitive);
}

QList<unsigned> WiFiWdg::getChannelListAsList()
{
    QList<unsigned> list;
    for (const QString& s : getChannelStringList())
    {
        list.append(s.toUInt());
    }
    return list;
}

void WiFiWdg::setChannelList(const QList<unsigned>& channels)
{
    QStringList pieces;
    for (unsigned c : channels)
    {
        if (c != 0)
        {
            pieces.append(QString::number(c));
        }
    }
    const QString sText = pieces.join(",");
    qDebug().noquote() << "WiFiWdg::setChannelList()" << sText;
    set24GHzChannels(sText);
    set5GHzChannels(sText);
    ensureDefaultChannel(sText);
}

void WiFiWdg::set24GHzChannels(const QString& sList)
{
    reset24GHzChannels();
    bool bUsed = false;
    for (const QString& s : sList.split(','))
    {
        bool bOk = false;
        const int c = s.toInt(&bOk);
        if (bOk && c >= 1 && c <= 14)
        {
            select24GHzChannel(c);
            if (m_channels24[kBand24][c].sLabel.isEmpty())
            {
                m_channels24[kBand24][c].sLabel = "#" + QString::number(c);
            }
            bUsed = true;
        }
    }
    update24GHzButton();
    block24GHzSignals(true);
    set24GHzChecked(bUsed);
    check24GHz();
    block24GHzSignals(false);
    emit sg_channelSelectionChanged();
}

void WiFiWdg::set5GHzChannels(const QString& sList)
{
    reset5GHzChannels(false);
    bool bUsed = false;
    for (const QString& s : sList.split(','))
    {
        bool bOk = false;
        const int c = s.toInt(&bOk);
        if (!bOk)
        {
            continue;
        }
        if (c == 36 || c == 40 || c == 44 || c == 48)
        {
            select5GHzChannel(kBand5_1, c);
        }
        else if (c == 52 || c == 56 || c == 60 || c == 64)
        {
            select5GHzChannel(kBand5_2, 52);
        }
        else if (c >= 100 && c <= 140 && c % 4 == 0)
        {
            select5GHzChannel(kBand5_2ext, 100);
        }
        else if (c == 149 || c == 153 || c == 157 || c == 161 || c == 165)
        {
            select5GHzChannel(kBand5_3, c);
        }
        else
        {
            continue;
        }
        bUsed = true;
    }
    update5GHzButton();
    set5GHzChecked(bUsed);
}

void WiFiWdg::ensureDefaultChannel(const QString& sList)
{
    const QString sFirst = sList.section(',', 0, 0);
    if (sFirst != "0" && !sFirst.isEmpty())
    {
        return;
    }
    const bool b5 = m_bExclusiveBands ? ui->rBt5GHz->isChecked()
                                      : (!ui->chBx24GHz->isChecked() && ui->chBx5GHz->isChecked());
    if (b5)
    {
        ensure5GHzDefaultChannel();
    }
    else
    {
        ensure24GHzDefaultChannel();
    }
}

QString WiFiWdg::channelsText(const ChannelMap& map)
{
    QString sText;
    for (const auto& band : map)
    {
        for (auto c = band.cbegin(); c != band.cend(); ++c)
        {
            if (!c.value().bEnabled)
            {
                continue;
            }
            const QString sPiece =
                (c.key() == 52 || c.key() == 100) ? c.value().sLabel : QString::number(c.key());
            if (!sPiece.isEmpty())
            {
                sText += sPiece + ",";
            }
        }
    }
    sText.chop(1);
    return sText;
}

QString WiFiWdg::get24GHzChannelsText() const
{
    const QString s = channelsText(m_channels24);
    return s.isEmpty() ? tr("DCT_MOT_EMPTY_LIST") : s;
}

QString WiFiWdg::get5GHzChannelsText() const
{
    const QString s = channelsText(m_channels5);
    return s.isEmpty() ? tr("DCT_MOT_EMPTY_LIST") : s;
}

void WiFiWdg::update24GHzButton()
{
    ui->pBtnChannels24ghz->setText(get24GHzChannelsText());
    ui->pBtnChannels24ghz->setIcon(QIcon());
}

void WiFiWdg::update5GHzButton()
{
    ui->pBtnChannels5ghz->setText(get5GHzChannelsText());
    ui->pBtnChannels5ghz->setIcon(QIcon());
}

void WiFiWdg::ensure24GHzDefaultChannel()
{
    if (get24GHzButtonText().contains(tr("DCT_MOT_EMPTY_LIST")))
    {
        set24GHzChannelEnabled(1, true);
        update24GHzButton();
    }
}

void WiFiWdg::ensure5GHzDefaultChannel()
{
    if (get5GHzButtonText().contains(tr("DCT_MOT_EMPTY_LIST")))
    {
        set5GHzChannelEnabled(kBand5_2, 52, true);
        update5GHzButton();
    }
}

int WiFiWdg::getRadioBandCode() const
{
    const int iDomain = getRegulatoryDomain();
    int iCode = (iDomain >= 1 && iDomain <= 4 && ui->chBx24GHz->isChecked()) ? iDomain : 0;
    if (ui->chBx5GHz->isChecked())
    {
        const struct
        {
            const char* band;
            int code;
        } codes[] = {{kBand5_1, 10}, {kBand5_2, 20}, {kBand5_2ext, 40}, {kBand5_3, 80}};
        for (const auto& c : codes)
        {
            if (hasEnabledChannel(m_channels5, c.band))
            {
                iCode += c.code;
            }
        }
    }
    return iCode;
}

// ---------------------------------------------------------------- channel dialog

void WiFiWdg::on_pBtnChannels24ghz_clicked()
{
    apply24GHzDomainRules();
    WiFiChannelSelection dialog(this, m_channels24, m_bDomainInChannelDialog, m_regulatoryDomain, false);
    dialog.setWindowTitle(tr("DCT_MOT_SELECT_CHANNELS") + " (2,4 GHz)");
    if (dialog.exec() == QDialog::Accepted)
    {
        emit itemChange();
    }
    update24GHzButton();
}

void WiFiWdg::on_pBtnChannels5ghz_clicked()
{
    apply5GHzDomainRules();
    WiFiChannelSelection dialog(this, m_channels5, m_bDomainInChannelDialog, m_regulatoryDomain, false);
    dialog.setWindowTitle(tr("DCT_MOT_SELECT_RADIO_BAND") + " (5 GHz)");
    if (dialog.exec() == QDialog::Accepted)
    {
        emit itemChange();
    }
    update5GHzButton();
}

// ---------------------------------------------------------------- connectBlue limitation

void WiFiWdg::applyConnectBlueLimitation()
{
    if (m_bConnectBlueLimitationSuspended)
    {
        return;
    }
    qDebug().noquote() << shortFuncInfo("void WiFiWdg::applyConnectBlueLimitation()");
    disconnect(ui->chBx5GHz, SIGNAL(stateChanged(int)), this, SLOT(applyConnectBlueLimitation()));
    ui->chBx5GHz->setEnabled(true);
    auto* model = qobject_cast<QStandardItemModel*>(ui->cBxDomainControl->model());
    QStandardItem* etsi = model ? model->item(ui->cBxDomainControl->findData(3)) : nullptr;
    if (etsi)
    {
        etsi->setEnabled(true);
        etsi->setBackground(Qt::white);
    }
    if (!m_bNoConnectBlueLimitation)
    {
        qDebug() << "forbid simultaneous configuration of ETSI and 5Ghz";
        qDebug() << "current config: " << getRegulatoryDomain()
                 << (ui->chBx5GHz->isChecked() ? "true" : "false");
        if (getRegulatoryDomain() == REGULATORY_DOMAIN_ETSI)
        {
            ui->chBx5GHz->setEnabled(false);
            set5GHzChecked(false);
        }
        else if (ui->chBx5GHz->isChecked() && etsi)
        {
            etsi->setEnabled(false);
            etsi->setBackground(Qt::red);
        }
    }
    connect(ui->chBx5GHz, SIGNAL(stateChanged(int)), this, SLOT(applyConnectBlueLimitation()),
            Qt::UniqueConnection);
}

void WiFiWdg::setConnectBlueLimitationDisabled(bool bDisabled)
{
    m_bNoConnectBlueLimitation = bDisabled;
    ui->lblConnectBlueLimitation->setVisible(!bDisabled);
    applyConnectBlueLimitation();
}

void WiFiWdg::setConnectBlueLimitationSuspended(bool bSuspended)
{
    m_bConnectBlueLimitationSuspended = bSuspended;
    if (!bSuspended)
    {
        applyConnectBlueLimitation();
    }
}
