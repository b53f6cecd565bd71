/*
 * Checks the Wi-Fi form through its setters and getters, through child widgets looked up by name,
 * and through the modal dialogs it opens. Most tests share a fixture that gives a new form the
 * same options before the test starts; the certificate tests build their own form on a fixture
 * that makes PKCS#12 files. A click that opens a modal dialog does not return until the dialog
 * closes, so the ModalAnswerer with its handlers, in the order the dialogs appear, must exist
 * before the click. Tests on the state of a widget either show the form and ask isVisible(), or
 * leave it unshown and ask isHidden().
 */
#include "WiFiWdg.h"
#include "DlgPass.h"
#include "ModalAnswerer.h"
#include "OpenSslFixture.h"
#include "WiFiChannelSelection.h"

#include "myComboBox.h"
#include "myLineEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
// The options the tool configuration frame and the Wi-Fi page give the form.
QMap<int, QVariant> systemOptions()
{
    // With option 13 true the form offers AES and TKIP as one joined entry; a form given only
    // option 2 lists two entries, as the encryption test shows.
    return {{0, true}, {1, true},  {2, 1},    {4, false}, {5, true},
            {6, true}, {7, false}, {8, true}, {11, true}, {13, true}};
}

class WiFiWdgTest : public ::testing::Test
{
protected:
    void SetUp() override { form.setOptions(systemOptions()); }
    // A wrong name is reported but null is still returned, because the ASSERT macros cannot be
    // used in a function that returns a value. The caller then goes on with the null pointer.
    template <class T> T* child(const char* name)
    {
        T* w = form.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Joins text and data, as in "LEAP=3", so one comparison covers the labels, the stored numbers
    // and their order.
    QStringList securityItems()
    {
        QStringList out;
        auto* box = child<QComboBox>("mycBxAuthentificationMode");
        for (int i = 0; i < box->count(); ++i)
        {
            out << box->itemText(i) + "=" + box->itemData(i).toString();
        }
        return out;
    }
    // Builds the padding that fills a 2.4 GHz channel list up to 14 entries: zeros(3) is "0,0,0",
    // which follows 11 channels.
    static QString zeros(int n)
    {
        QStringList z;
        for (int i = 0; i < n; ++i)
        {
            z << "0";
        }
        return z.join(",");
    }
    WiFiWdg form;
};
} // namespace

TEST_F(WiFiWdgTest, SecurityTypesFollowTheEnterpriseLevel)
{
    EXPECT_EQ(securityItems(), (QStringList{"Open=0", "WPA/WPA2 PSK=2", "LEAP=3", "PEAP=4", "EAP/TLS=6"}));
    // Without option 2 the form starts with two security types. The full five are expected only
    // after the access point change and initDlg().
    WiFiWdg plain;
    plain.setOptions({{1, true}});
    auto* box = plain.findChild<QComboBox*>("mycBxAuthentificationMode");
    ASSERT_EQ(box->count(), 2);
    plain.WifiAccessPointChanged(false);
    plain.initDlg();
    EXPECT_EQ(box->count(), 5);
}

TEST_F(WiFiWdgTest, EncryptionFollowsTheSecurityType)
{
    auto* enc = child<QComboBox>("cBxEncryptionMode");
    form.setSecurityType(2);
    ASSERT_EQ(enc->count(), 1);
    EXPECT_EQ(enc->itemText(0), "AES/CCMP DCT_MOT_OR TKIP");
    EXPECT_EQ(form.getEncryptionMode(), 4);
    form.setSecurityType(0);
    ASSERT_EQ(enc->count(), 1);
    EXPECT_EQ(form.getEncryptionMode(), 0);
    EXPECT_TRUE(enc->isHidden());
    // A record's mode the list does not hold: a disabled item, and the row shows again.
    form.setEncryptionMode(1);
    EXPECT_EQ(form.getEncryptionModeText(), "WEP64");
    EXPECT_FALSE(enc->isHidden());
    // Mode 7 has no text of its own, yet the number is kept, so a value read from a record is not
    // lost by being shown.
    form.setEncryptionMode(7);
    EXPECT_EQ(form.getEncryptionMode(), 7);
    EXPECT_EQ(form.getEncryptionModeText(), "");
    // Shared secret is added once, disabled.
    form.setSecurityType(1);
    form.setSecurityType(1);
    auto* sec = child<myComboBox>("mycBxAuthentificationMode");
    // findData() returns the first match. Had the second call added a duplicate, the first copy
    // would sit at count() - 2 and this check would fail.
    EXPECT_EQ(sec->findData(1), sec->count() - 1);
    EXPECT_EQ(form.getSecurityType(), 1);
    EXPECT_TRUE(sec->isItemDisabled(sec->count() - 1));

    // Here AES and TKIP are separate entries, and setting the type leaves AES/CCMP as the current
    // one.
    WiFiWdg separate;
    separate.setOptions({{2, 1}});
    separate.setSecurityType(2);
    auto* enc2 = separate.findChild<QComboBox*>("cBxEncryptionMode");
    ASSERT_EQ(enc2->count(), 2);
    EXPECT_EQ(separate.getEncryptionModeText(), "AES/CCMP");
}

TEST_F(WiFiWdgTest, EapNamesStartAsUndefinedWhichIsNeverANameSent)
{
    form.setSecurityType(3);
    auto* user = child<myLineEdit>("mylEdWifiUsername");
    // Empty, as a Read of a module without a name shows it; the field says "undefined".
    EXPECT_EQ(user->text(), "");
    EXPECT_EQ(user->placeholderText(), "undefined");
    EXPECT_EQ(child<myLineEdit>("mylEdWifiDomainName")->text(), "");
    // The word given as a value counts as no name: the field turns italic and the getter returns
    // an empty text. A real name brings back the upright font.
    form.setWifiUserName("undefined");
    EXPECT_TRUE(user->font().italic());
    EXPECT_EQ(form.getWifiUserName(), "");
    EXPECT_EQ(form.getWifiDomainName(), "");
    form.setWifiUserName("alice");
    EXPECT_FALSE(user->font().italic());
    EXPECT_EQ(form.getWifiUserName(), "alice");
}

TEST_F(WiFiWdgTest, WpaKeyIsEightToSixtyThreeCharactersOrSixtyFourHexDigits)
{
    form.setSecurityType(2);
    // The cases sit on both sides of each limit. At 64 characters only hex digits pass, so 'z'
    // fails and 'F' passes. "eight\tch" is exactly eight characters long, so it is the tab that
    // fails it, not the length.
    const struct
    {
        QString key;
        bool ok;
    } cases[] = {{"1234567", false},         {"12345678", true},       {QString(63, 'a'), true},
                 {QString(64, 'z'), false},  {QString(64, 'F'), true}, {QString(65, 'a'), false},
                 {QString(100, 'a'), false}, {"eight\tch", false}};
    for (const auto& c : cases)
    {
        form.setPassPhrase(c.key);
        EXPECT_EQ(form.isPassPhraseAcceptable(), c.ok) << c.key.size();
    }
    int pos = 0;
    // Invalid is stronger than unacceptable: an editor refuses such input outright, while a key
    // that is still too short must remain typable.
    EXPECT_EQ(form.validatePassPhrase(QString(65, 'a'), pos), QValidator::Invalid);
    // An EAP password is 1 to 31 characters after the next change.
    form.setSecurityType(4);
    // Sends the form's own change signal by hand, in place of an edit by the user, before the EAP
    // limits are tested. The 32 characters below are one over the limit.
    emit form.itemChange();
    form.setPassPhrase("x");
    EXPECT_TRUE(form.isPassPhraseAcceptable());
    form.setPassPhrase(QString(32, 'x'));
    EXPECT_FALSE(form.isPassPhraseAcceptable());
}

TEST_F(WiFiWdgTest, SecurityKeyInformationLine)
{
    // isVisible() is true only inside a shown window, so the form has to be shown before the
    // information line is checked.
    form.show();
    form.setSecurityType(2);
    auto* info = child<QLabel>("lblSecurityKeyInfo");
    form.setPassPhrase("1234567");
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->text(), "DCT_MOT_WIFI_SECURITY_KEY_NOT_OVERWRITTEN");
    // The key is still one character short, so the line stays and only its message changes; the
    // eighth character then hides it.
    form.setParametersChanged(true);
    EXPECT_EQ(info->text(), "DCT_MOT_PARAMETERS_CHANGED_PLEASE_ENTER_NEW_SECURITY_KEY");
    form.setPassPhrase("12345678");
    EXPECT_FALSE(info->isVisible());
    // Showing the field again empties it; staying visible keeps it.
    form.setSecurityType(2);
    EXPECT_EQ(form.getPassPhrase(), "12345678");
    form.setSecurityType(0);
    form.setSecurityType(2);
    EXPECT_EQ(form.getPassPhrase(), "");
}

TEST_F(WiFiWdgTest, RefusedEntryResetsAndChangesNothing)
{
    QSignalSpy reset(&form, SIGNAL(sg_resetValues()));
    QSignalSpy change(&form, SIGNAL(itemChange()));
    // Calls the slot by name, as its signature text. If the name or argument type stopped
    // matching, the call would fail at run time, not at compile time, and the reset count would
    // stay 0. False stands for a refused entry.
    QMetaObject::invokeMethod(&form, "onLineEditingFinished", Q_ARG(bool, false));
    EXPECT_EQ(reset.size(), 1);
    EXPECT_TRUE(change.isEmpty());
}

TEST_F(WiFiWdgTest, TheAesWarningWaitsForAChosenSecurityType)
{
    auto* warning = child<QLabel>("lblWarningMessage");
    const char* const aes = "DCT_MOT_AES_CCMP_WPA2_WARNING";
    // As a read starts: every list cleared, the type still empty.
    form.clearAllValues();
    // An assertion that ends the test, because the next check means something only while no type
    // is chosen.
    ASSERT_EQ(form.getSecurityType(), -1);
    EXPECT_FALSE(warning->text().contains(aes)) << warning->text().toStdString();
    form.setSecurityType(2);
    EXPECT_TRUE(warning->text().contains(aes)) << warning->text().toStdString();
    EXPECT_FALSE(warning->isHidden());
    form.setSecurityType(0);
    EXPECT_FALSE(warning->text().contains(aes)) << warning->text().toStdString();
}

TEST_F(WiFiWdgTest, EachDomainGivesItsChannels)
{
    const QString all24 = "1,2,3,4,5,6,7,8,9,10,11,12,13";
    // 52 and 100 each stand for a group of channels: the form expands them to 52,56,60,64 and to
    // 100 up to 140 without 120, 124 and 128, as the next list shows.
    const QString all5 = "36,40,44,48,52,100,149,153,157,161,165";
    const QString unii12 = "36,40,44,48,52,56,60,64,100,104,108,112,116,132,136,140";
    const struct
    {
        int domain;
        QString list24;
        QString list5;
    } cases[] = {
        {1, "1,6,11,2,7,3,8,4,9,5,10," + zeros(3), unii12},
        {2, "1,6,11,2,7,3,8,4,9,5,10," + zeros(3), unii12 + ",149,153,157,161,165"},
        {3, "1,6,11,2,7,12,3,8,13,4,9,5,10,0", unii12 + ",149,153,157,161,165"},
        {4, "1,6,11,2,7,3,8,4,9,5,10," + zeros(3), unii12},
    };
    // The domain is set first, then one band is emptied and the other filled, so that each list
    // comes from a single band. The 2.4 GHz lists go up in steps of five, starting 1,6,11, and are
    // padded to 14: 11 channels and 3 zeros, or 13 and 1 under domain 3. The 5 GHz lists have no
    // padding. Domains 1 and 4 drop 149 to 165.
    for (const auto& c : cases)
    {
        form.setRegulatoryDomain(QString::number(c.domain));
        ASSERT_EQ(form.getRegulatoryDomain(), c.domain);
        form.set5GHzChannels("");
        form.set24GHzChannels(all24);
        form.updateChannelList();
        EXPECT_EQ(form.getChannelList(), c.list24) << c.domain;
        EXPECT_EQ(form.getChannelStringList().size(), 14);
        form.set5GHzChannels(all5);
        form.set24GHzChannels("");
        form.updateChannelList();
        EXPECT_EQ(form.getChannelList(), c.list5) << c.domain;
    }
}

TEST_F(WiFiWdgTest, ChannelListsOfThePart)
{
    // Maps without allowed channels: the order of the domain.
    auto disallowAll = [this]
    {
        for (int c = 1; c <= 13; ++c)
        {
            form.set24GHzChannelAllowed(c, false);
        }
        for (const char* band :
             {WiFiWdg::kBand5_1, WiFiWdg::kBand5_2, WiFiWdg::kBand5_2ext, WiFiWdg::kBand5_3})
        {
            form.setBandChannelsAllowed(band, false);
        }
    };
    form.setRegulatoryDomainValue(2);
    disallowAll();
    EXPECT_EQ(form.getChannelList(), "1,6,11,2,7,3,8,4,9,5,10");
    // With nothing allowed in the maps, domain 4 gives 13 channels and no padding, while with
    // allowed channels the test above expects 11 and three zeros.
    form.setRegulatoryDomainValue(4);
    disallowAll();
    EXPECT_EQ(form.getChannelList(), "1,6,11,2,7,12,3,8,13,4,9,5,10");

    form.setRegulatoryDomain("3");
    form.set5GHzChannels("");
    // The result does not keep the order of the input: "13,1" comes back as 1,13. The button shows
    // the same channels without the padding.
    form.set24GHzChannels("13,1");
    EXPECT_EQ(form.getChannelList(), "1,13," + zeros(12));
    EXPECT_EQ(form.get24GHzButtonText(), "1,13");

    form.setRegulatoryDomain("2");
    form.set24GHzChannels("");
    // The list sent to the module spells the group out, while the button shows its label: 52
    // becomes 52,56,60,64 in one and #52-#64 in the other.
    form.set5GHzChannels("36,52,149");
    EXPECT_EQ(form.getChannelList(), "36,52,56,60,64,149");
    EXPECT_EQ(form.get5GHzButtonText(), "36,#52-#64,149");

    // A channel inside a group selects the record of the group's first channel: 60 turns on 52,
    // and 124 turns on 100. 7 belongs to no 5 GHz band.
    form.set5GHzChannels("60,124,7");
    EXPECT_TRUE(form.channels5().value(WiFiWdg::kBand5_2).value(52).bEnabled);
    EXPECT_TRUE(form.channels5().value(WiFiWdg::kBand5_2ext).value(100).bEnabled);
    EXPECT_TRUE(form.is5GHzChecked());

    // Zero is padding, not a channel, so a list of zeros leaves the band unselected.
    form.set24GHzChannels("0");
    EXPECT_FALSE(form.is24GHzChecked());
    EXPECT_EQ(form.get24GHzButtonText(), "DCT_MOT_EMPTY_LIST");

    form.set5GHzChannels("");
    // Channel 14 is kept as selected in the map but left out of the list, which is 1 and 13 zeros.
    form.set24GHzChannels("14,1");
    EXPECT_TRUE(form.channels24().value(WiFiWdg::kBand24).value(14).bEnabled);
    EXPECT_EQ(form.getChannelList(), "1," + zeros(13));

    // No band at all: no channel, not one empty channel.
    form.set24GHzChannels("");
    EXPECT_EQ(form.getChannelList(), "");
    EXPECT_TRUE(form.getChannelStringList().isEmpty());
}

TEST_F(WiFiWdgTest, DomainRulesAndDefaultChannels)
{
    form.setRegulatoryDomain("3");
    form.set24GHzChannels("1,12,13");
    form.set5GHzChannels("149");
    EXPECT_TRUE(form.channels24().value(WiFiWdg::kBand24).value(12).bEnabled);
    // Changing the domain also clears selections it forbids, not just the permission: 12 loses its
    // tick under domain 2, while 149 keeps its tick until domain 1 forbids it too.
    form.setRegulatoryDomain("2");
    EXPECT_FALSE(form.channels24().value(WiFiWdg::kBand24).value(12).bEnabled);
    EXPECT_FALSE(form.channels24().value(WiFiWdg::kBand24).value(13).bAllowed);
    EXPECT_TRUE(form.channels5().value(WiFiWdg::kBand5_3).value(149).bEnabled);
    form.setRegulatoryDomain("1");
    EXPECT_FALSE(form.channels5().value(WiFiWdg::kBand5_3).value(149).bEnabled);
    EXPECT_FALSE(form.channels5().value(WiFiWdg::kBand5_3).value(165).bAllowed);

    form.set24GHzChannels("");
    form.set5GHzChannels("");
    // Ticking a band that has no channel selects a default, so a ticked band is not left empty:
    // #52-#64 for 5 GHz, channel 1 for 2.4 GHz.
    form.set5GHzChecked(true);
    EXPECT_EQ(form.get5GHzButtonText(), "#52-#64");
    form.set24GHzChecked(true);
    EXPECT_EQ(form.get24GHzButtonText(), "1");
}

TEST_F(WiFiWdgTest, ChannelDialogChangesTheMapOnlyOnOk)
{
    form.setRegulatoryDomain("3");
    form.set5GHzChannels("");
    form.set24GHzChannels("1");
    form.show();
    auto* button = child<QPushButton>("pBtnChannels24ghz");
    auto checkChannel = [](QWidget* dialog, int channel, bool checked)
    {
        for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
        {
            if (box->property("sChannel").toInt() == channel)
            {
                box->setChecked(checked);
            }
        }
    };
    {
        // The answerer lives in its own block, so it is gone before the second one is made for the
        // next dialog.
        ModalAnswerer answer(
            {[&](QWidget* d)
             {
                 checkChannel(d, 6, true);
                 d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
             }});
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(answer.done());
    }
    EXPECT_EQ(form.get24GHzButtonText(), "1");
    // Created after the cancelled round, so what it records can come only from the dialog closed
    // with OK.
    QSignalSpy change(&form, SIGNAL(itemChange()));
    {
        ModalAnswerer answer({[&](QWidget* d)
                              {
                                  checkChannel(d, 6, true);
                                  d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                              }});
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(answer.done());
    }
    EXPECT_EQ(form.get24GHzButtonText(), "1,6");
    EXPECT_FALSE(change.isEmpty());
}

namespace
{
// Adds nothing to its base; it gives the certificate tests a suite name of their own.
class WiFiWdgCertificateTest : public OpenSslFixture
{
};
} // namespace

TEST_F(WiFiWdgCertificateTest, WrongPassPhraseRetriesThenTheRightOneSetsTheCertificate)
{
    const QString p12 = makeP12("client.p12", "good", true, false);
    WiFiWdg form;
    form.setOptions(systemOptions());
    form.setSecurityType(6);
    form.show();
    QSignalSpy certificate(&form, SIGNAL(sg_certificateChanged()));
    auto passPhrase = [](const QString& text)
    {
        // The text is captured by value because the handler runs later, when the argument of
        // passPhrase may no longer exist.
        return [text](QWidget* d)
        {
            ASSERT_NE(qobject_cast<DlgPass*>(d), nullptr);
            d->findChild<QLineEdit*>("lEdtPassPhrase")->setText(text);
            d->findChild<QPushButton*>("pBtnOk")->click();
        };
    };
    // The dialog says what it is for and opens in the user's home.
    ModalAnswerer::FileDialogSeen seen;
    // Four dialogs are answered in turn: the file choice, a wrong pass phrase, the error box and
    // the right pass phrase. Retry leads back to the pass phrase, not to the file choice, so the
    // file is chosen once.
    ModalAnswerer answer({ModalAnswerer::chooseFileSeeing(p12, seen), passPhrase("bad"),
                          [](QWidget* d)
                          {
                              auto* box = qobject_cast<QMessageBox*>(d);
                              ASSERT_NE(box, nullptr);
                              EXPECT_EQ(box->text(), "DCT_MOT_INVALID_PASS_PHRASE");
                              box->button(QMessageBox::Retry)->click();
                          },
                          passPhrase("good")});
    QTest::mouseClick(form.findChild<QPushButton*>("pBtnBrowseCertificateP12"), Qt::LeftButton);
    EXPECT_TRUE(answer.done());
    EXPECT_EQ(seen.title, "DCT_MOT_CHOOSE_CLIENT_CERTIFICATE_P12");
    EXPECT_EQ(seen.folder, QDir::home().absolutePath());
    EXPECT_EQ(form.getCertificatePath(), p12);
    EXPECT_TRUE(form.hasCertificate());
    // The signal may be sent more than once on the way, so only a lower bound is checked.
    EXPECT_GE(certificate.size(), 1);
    EXPECT_TRUE(QFile::exists(path("certificate_tmp.key.pem")));
    // Clearing the form drops the certificate and its files.
    form.clearAllValues();
    EXPECT_FALSE(form.hasCertificate());
    EXPECT_FALSE(QFile::exists(path("certificate_tmp.key.pem")));
}

TEST_F(WiFiWdgCertificateTest, FileWithoutKeyEmptiesTheCertificateWithItsMessage)
{
    const QString p12 = makeP12("nokey.p12", "pw", false, false, false);
    WiFiWdg form;
    form.setOptions(systemOptions());
    form.setSecurityType(6);
    // An earlier path is set first, so that the empty path at the end shows the failed import
    // cleared it and not that it was empty all along.
    form.setCertificatePath("/earlier/choice.p12");
    form.show();
    // Filled by the last handler and compared after the click, so it stays empty, and the test
    // fails, if the message box does not appear.
    QString shown;
    ModalAnswerer answer({ModalAnswerer::chooseFile(p12),
                          [](QWidget* d)
                          {
                              d->findChild<QLineEdit*>("lEdtPassPhrase")->setText("pw");
                              d->findChild<QPushButton*>("pBtnOk")->click();
                          },
                          [&](QWidget* d)
                          {
                              auto* box = qobject_cast<QMessageBox*>(d);
                              ASSERT_NE(box, nullptr);
                              shown = box->text();
                              box->button(QMessageBox::Ok)->click();
                          }});
    QTest::mouseClick(form.findChild<QPushButton*>("pBtnBrowseCertificateP12"), Qt::LeftButton);
    EXPECT_TRUE(answer.done());
    EXPECT_EQ(shown, "DCT_MOT_PRIVATE_KEY_NOT_PRESENT_IN_P12");
    EXPECT_EQ(form.getCertificatePath(), "");
}

TEST(DlgPassTest, HiddenUntilShownAndTypedAsIs)
{
    // The third argument is the starting state of the show-characters box: false opens the field
    // masked, true opens it readable with the box ticked.
    DlgPass dialog("title", "instructions", false, nullptr);
    auto* edit = dialog.findChild<QLineEdit*>("lEdtPassPhrase");
    auto* show = dialog.findChild<QCheckBox*>("chBxShowCharacters");
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    show->click();
    EXPECT_EQ(edit->echoMode(), QLineEdit::Normal);
    show->click();
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    // Spaces can be part of a pass phrase, so the text must come back untrimmed.
    edit->setText("  spaced  ");
    EXPECT_EQ(dialog.getPassPhrase(), "  spaced  ");
    EXPECT_EQ(dialog.windowTitle(), "title");

    DlgPass shown("t", "i", true, nullptr);
    EXPECT_TRUE(shown.findChild<QCheckBox*>("chBxShowCharacters")->isChecked());
    EXPECT_EQ(shown.findChild<QLineEdit*>("lEdtPassPhrase")->echoMode(), QLineEdit::Normal);

    {
        // Cancel returns an empty text, so a caller cannot tell it from an empty entry by the
        // result alone.
        ModalAnswerer cancel({[](QWidget* d) { d->findChild<QPushButton*>("pBtnCancel")->click(); }});
        EXPECT_EQ(DlgPass::getPassPhraseFromUser("t", "i", false), "");
    }
    ModalAnswerer typed({[](QWidget* d)
                         {
                             d->findChild<QLineEdit*>("lEdtPassPhrase")->setText("abc");
                             d->findChild<QPushButton*>("pBtnOk")->click();
                         }});
    EXPECT_EQ(DlgPass::getPassPhraseFromUser("t", "i", false), "abc");
}
