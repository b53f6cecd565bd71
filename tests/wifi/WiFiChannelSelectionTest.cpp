/*
 * Drives the channel selection dialog without showing it. A test builds a map of sub-bands to
 * channel records, hands it to the dialog with a regulatory domain, finds the widgets by name or
 * by channel number and changes them as a user would. Ticks stay in the check boxes until OK,
 * which writes them into the caller's map and domain; Cancel leaves both as they were. So the map
 * and the domain are checked after the closing click.
 */
#include "WiFiChannelSelection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace
{
using Map = WiFiChannelSelection::ChannelMap;

// The first flag marks a selected channel, the second a channel that may be selected. The two are
// independent: rec("#2", true, false) is selected although it is not allowed.
WiFiChannelSelection::ChannelWifi rec(const QString& label, bool enabled, bool allowed)
{
    WiFiChannelSelection::ChannelWifi c;
    c.sLabel = label;
    c.bEnabled = enabled;
    c.bAllowed = allowed;
    return c;
}

Map mixedMap()
{
    Map m;
    m["Wifi_2.4"][1] = rec("#1", true, true);
    m["Wifi_2.4"][13] = rec("#13", false, false);
    m["Wifi_2.4"][14] = rec("#14", false, true);
    m["U-NII band\r\n2 ext"][100] = rec("#100-#140", false, true);
    m["U-NII band\r\n2 ext"][124] = rec("#124", false, true);
    m["U-NII band\r\n3"][149] = rec("#149", false, true);
    return m;
}

// A box without the property reads as 0, so it matches no real channel. Callers use the result
// unchecked, so ask only for a channel the dialog shows.
QCheckBox* box(QDialog& d, int channel)
{
    for (QCheckBox* b : d.findChildren<QCheckBox*>())
    {
        if (b->property("sChannel").toInt() == channel)
        {
            return b;
        }
    }
    return nullptr;
}

QPushButton* ok(QDialog& d)
{
    return d.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok);
}
} // namespace

TEST(WiFiChannelSelectionTest, ColumnWidths)
{
    EXPECT_EQ(WiFiChannelSelection::getColumnWidth("#149", 149), 42);
    EXPECT_EQ(WiFiChannelSelection::getColumnWidth("#52-#64", 52), 74);
    EXPECT_EQ(WiFiChannelSelection::getColumnWidth("#6", 6), 40);
    // The label counts as well as the channel: channel 6 is 40 wide as "#6" but 120 with an empty
    // label.
    EXPECT_EQ(WiFiChannelSelection::getColumnWidth("", 6), 120);
}

TEST(WiFiChannelSelectionTest, FilterDisablesWhatTheDomainForbids)
{
    Map map = mixedMap();
    Enum_WifiRegulatoryDomain domain = REGULATORY_DOMAIN_FCC;
    WiFiChannelSelection dialog(nullptr, map, true, domain, false);
    auto* filter = dialog.findChild<QComboBox*>("cBxRegulatroyDomain");
    ASSERT_EQ(filter->count(), 3);
    EXPECT_EQ(filter->currentData().toInt(), 2);
    // Opened with FCC preselected, the records' states stand.
    EXPECT_FALSE(box(dialog, 13)->isEnabled());
    EXPECT_TRUE(box(dialog, 14)->isEnabled());
    // Entry 2 is already current, so this sends no change signal; the first real change is the
    // move to 1. From then on the domain outweighs the records: under 3, channel 14 is disabled
    // though its record allows it, and 13 is the reverse.
    filter->setCurrentIndex(filter->findData(2));
    filter->setCurrentIndex(filter->findData(1));
    EXPECT_FALSE(box(dialog, 14)->isEnabled());
    EXPECT_FALSE(box(dialog, 149)->isEnabled());
    filter->setCurrentIndex(filter->findData(3));
    EXPECT_TRUE(box(dialog, 13)->isEnabled());
    EXPECT_TRUE(box(dialog, 124)->isEnabled());
    EXPECT_FALSE(box(dialog, 14)->isEnabled());
    // Checking 13 shows the module warning; unchecking hides it.
    auto* warning = dialog.findChild<QLabel*>("lblWarningChannelOdinMsg");
    box(dialog, 13)->setChecked(true);
    // The dialog is never shown, so isVisible() would be false for the label in both states;
    // isHidden() reads the label's own state.
    EXPECT_FALSE(warning->isHidden());
    box(dialog, 13)->setChecked(false);
    EXPECT_TRUE(warning->isHidden());
    // Two or more sub-bands: each table has its caption.
    int captions = 0;
    for (QLabel* l : dialog.findChildren<QLabel*>())
    {
        captions += map.contains(l->text()) ? 1 : 0;
    }
    EXPECT_EQ(captions, 3);

    box(dialog, 149)->setChecked(true);
    ok(dialog)->click();
    EXPECT_EQ(domain, REGULATORY_DOMAIN_ETSI);
    EXPECT_TRUE(map["U-NII band\r\n3"][149].bEnabled);
    // bAllowed is never written back.
    EXPECT_FALSE(map["Wifi_2.4"][13].bAllowed);
}

TEST(WiFiChannelSelectionTest, SelectAllOkButtonAndCancel)
{
    Map map;
    map["Wifi_2.4"][1] = rec("#1", false, true);
    map["Wifi_2.4"][2] = rec("#2", true, false);
    const Map before = map;
    Enum_WifiRegulatoryDomain domain = REGULATORY_DOMAIN_ETSI;
    {
        WiFiChannelSelection dialog(nullptr, map, false, domain, false);
        // Only a disabled box is checked: nothing to accept.
        EXPECT_FALSE(ok(dialog)->isEnabled());
        dialog.findChild<QPushButton*>("pBtnSelectAll")->click();
        EXPECT_TRUE(box(dialog, 1)->isChecked());
        EXPECT_TRUE(ok(dialog)->isEnabled());
        dialog.findChild<QPushButton*>("pBtnUnselectedAll")->click();
        EXPECT_FALSE(box(dialog, 2)->isChecked());
        EXPECT_FALSE(ok(dialog)->isEnabled());
        // Channel 2 is unticked by now, but the map must still hold true for it after Cancel.
        dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
    }
    EXPECT_EQ(domain, REGULATORY_DOMAIN_ETSI);
    EXPECT_EQ(map["Wifi_2.4"][2].bEnabled, before["Wifi_2.4"][2].bEnabled);
    {
        WiFiChannelSelection dialog(nullptr, map, false, domain, false);
        box(dialog, 1)->setChecked(true);
        // click() on a disabled button does nothing, so channel 1 has to be ticked first to enable
        // OK.
        ok(dialog)->click();
    }
    // Without the filter the domain becomes 0.
    EXPECT_EQ(domain, REGULATORY_DOMAIN_UNDEFINED);
    EXPECT_TRUE(map["Wifi_2.4"][1].bEnabled);
}

TEST(WiFiChannelSelectionTest, GroupBandsSelectTheirAllowedChannels)
{
    Map map;
    map["U-NII band\r\n2"][52] = rec("#52-#64", false, true);
    map["U-NII band\r\n2"][56] = rec("", false, true);
    map["U-NII band\r\n2 ext"][100] = rec("#100-#140", true, false);
    Enum_WifiRegulatoryDomain domain = REGULATORY_DOMAIN_FCC;
    WiFiChannelSelection dialog(nullptr, map, false, domain, true);
    QCheckBox* group2 = nullptr;
    QCheckBox* group2ext = nullptr;
    // With the last constructor argument true, the dialog has one box per sub-band, named by its
    // map key. The loop relies on that: whatever is not the first key lands in group2ext.
    for (QCheckBox* b : dialog.findChildren<QCheckBox*>())
    {
        (b->objectName() == "U-NII band\r\n2" ? group2 : group2ext) = b;
    }
    ASSERT_TRUE(group2 && group2ext);
    EXPECT_TRUE(group2ext->property("bEnabledChannelIsNotAllowed").toBool());
    EXPECT_FALSE(dialog.findChild<QLabel*>("lblWarningChannelNotAutorized")->isHidden());
    // One tick selects the whole sub-band: 52 and 56 both start unselected and both end selected,
    // although 56 has no label.
    group2->setChecked(true);
    ok(dialog)->click();
    EXPECT_TRUE(map["U-NII band\r\n2"][52].bEnabled);
    EXPECT_TRUE(map["U-NII band\r\n2"][56].bEnabled);
}
