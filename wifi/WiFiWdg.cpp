/*
 * Keeps the fields of a Wi-Fi settings form consistent with one another and hands their values
 * over through getters and setters. setOptions stores the feature flags, makes most of the signal
 * connections and ends in initDlg, which refills the lists and falls back to the first security
 * type, so options go in before values. A change of security type runs applySecurityType, which
 * shows, hides or empties the key, name and certificate fields, and then fillEncryptionModes.
 * Edits leave through the itemChange signal, which also rebuilds the key validator. Before a
 * write, markFieldsAtFault paints the wrong fields and returns their captions.
 */
#include "WiFiWdg.h"

#include "BoardWifi.h"
#include "ComboBoxUtils.h"
#include "DlgPass.h"
#include "LocalAccessLevel.h"
#include "PassPhraseValidator.h"
#include "ShortFuncInfo.h"
#include "Utils.h"
#include "WiFiWdgForm.h"
#include "WidgetContext_ChildList.h"
#include "WidgetContext_ComboBox.h"
#include "myComboBox.h"
#include "myLineEdit.h"
#include "mySpinBox.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QTimer>
#include <QtDebug>

// The line break inside the U-NII texts belongs to the string, so a lookup has to use these
// constants: the visible words alone do not match.
const char* const WiFiWdg::kBand24 = "Wifi_2.4";
const char* const WiFiWdg::kBand5_1 = "U-NII band\r\n1";
const char* const WiFiWdg::kBand5_2 = "U-NII band\r\n2";
const char* const WiFiWdg::kBand5_2ext = "U-NII band\r\n2 ext";
const char* const WiFiWdg::kBand5_3 = "U-NII band\r\n3";

namespace
{
// Longest WPA pass phrase in characters. updateValidatorMinMaxLengthPassPhrase also compares
// against it to decide whether 64 hexadecimal digits are accepted, so the value doubles as a
// switch.
constexpr int kWpaMaxLength = 63;
constexpr int kEapMaxLength = 31;

// True for the item values that initDlg gives to LEAP (3), PEAP (4) and EAP/TLS (6). The case
// labels in applySecurityType and fillEncryptionModes name the same values and have to change
// together with this test.
bool isEapType(int iType)
{
    return iType == 3 || iType == 4 || iType == 6;
}

// The combo's item data of the current item as an int; -1 without a current item.
int currentValue(const QComboBox* box)
{
    // Without the index test, an empty selection would yield an invalid QVariant, whose toInt() is
    // 0, and 0 is a real choice: "Open" in one list and "None" in another.
    return box->currentIndex() < 0 ? -1 : box->currentData().toInt();
}
} // namespace

// This method and the next two forward to ComboBoxUtils and touch no member of the form.
void WiFiWdg::dropStoredValue(QComboBox* pBox)
{
    ComboBoxUtils::dropStoredValue(pBox);
}

bool WiFiWdg::showsStoredValue(const QComboBox* pBox)
{
    return ComboBoxUtils::showsStoredValue(pBox);
}

void WiFiWdg::selectStoredValue(QComboBox* pBox, int iValue)
{
    ComboBoxUtils::selectStoredValue(pBox, iValue);
}

// Builds the widgets and applies the access rights, but leaves the lists empty and most signals
// unconnected until setOptions runs. The roaming threshold is connected here because it does not
// depend on an option.
WiFiWdg::WiFiWdg(QWidget* parent) : QWidget(parent), ui(new Ui_WiFiWdg)
{
    ui->setupUi(this);
    ui->lblConnectBlueLimitation->hide();
    connect(ui->spBxRoamingThreshold, &mySpinBox::sg_valueEntered, this, &WiFiWdg::onRoamingThresholdEntered);
    if (LocalAccessLevel* pAccess = LocalAccessLevel::Instance())
    {
        connect(pAccess, SIGNAL(sg_accessLevelRightsChange()), this, SLOT(updateAccessLevel()));
    }
    // Sets the initial visibility of the rows that depend on rights; later changes arrive through
    // the signal connected above.
    updateAccessLevel();
}

// Frees the struct of pointers. The widgets it points to are children of this form and go with it
// through Qt's parent ownership.
WiFiWdg::~WiFiWdg()
{
    delete ui;
}

// ---------------------------------------------------------------- configuration

void WiFiWdg::setTextRule(myLineEdit* pEdit, int iMin, int iMax)
{
    pEdit->setAllowedCharacters(Utils::getPrintableCharCodes(false), iMin, iMax);
}

// Can be called again with other options: a key that is absent keeps its earlier value, and a key
// without a case, such as 9 or 12, is ignored. Each call empties the key limits and lists and
// builds them anew, so the selected security type, encryption mode and data rate do not survive
// it.
void WiFiWdg::setOptions(const QMap<int, QVariant>& options)
{
    for (auto it = options.cbegin(); it != options.cend(); ++it)
    {
        switch (it.key())
        {
        case 1:
            m_bCertificateManagement = it.value().toBool();
            break;
        case 2:
            m_iEnterpriseLevel = it.value().toInt();
            break;
        case 3:
            m_bExclusiveBands = it.value().toBool();
            break;
        case 4:
            m_bRestrictedPassPhrase = it.value().toBool();
            break;
        case 5:
            m_bShowSecurityKeyInfo = it.value().toBool();
            break;
        case 6:
            m_bDomainNameEnabled = it.value().toBool();
            break;
        case 7:
            m_bAppendKeyToCertificate = it.value().toBool();
            break;
        case 8:
            m_bDomainInChannelDialog = it.value().toBool();
            break;
        case 10:
            m_bCountryCodeWarning = it.value().toBool();
            break;
        case 11:
            m_bResetEapNames = it.value().toBool();
            break;
        case 13:
            m_bCombinedWpaEncryption = it.value().toBool();
            break;
        case 14:
            m_bRoamingThresholdEnabled = it.value().toBool();
            break;
        case 15:
            m_bQualityOfServiceSupported = it.value().toBool();
            break;
        default:
            break;
        }
    }
    // The numbers are the shortest and longest accepted text. 802.11 allows a network name of up
    // to 32 octets, which is the upper bound here; zero lets a field be emptied while editing, and
    // markFieldsAtFault refuses an empty name later.
    setTextRule(ui->mylEdSsid, 0, 32);
    setTextRule(ui->mylEdWifiUsername, 0, 31);
    setTextRule(ui->mylEdWifiDomainName, 0, 63);
    updateValidatorMinMaxLengthPassPhrase(8, kWpaMaxLength);

    // On the first call the toggled signal of this box is not connected yet, so unchecking it does
    // not reach onShowHidePassword. The echo mode is therefore set explicitly below, which keeps
    // box and field in agreement.
    ui->chBxShowSecurityKey->setChecked(false);
    ui->mylEdPassPhrase->setReplaceForbiddenOnPaste(false);
    ui->mylEdPassPhrase->setSecret(true);
    ui->mylEdPassPhrase->setEchoMode(QLineEdit::Password);

    // The values written by setDefaultATSValues have to stay inside these ranges. 2147483647 is
    // the largest signed 32-bit int, so those two fields are bounded above just by the type.
    ui->lEdATS3003->setIntRange(0, 65535);
    ui->lEdATS3031->setIntRange(50, 500);
    ui->lEdATS5000->setIntRange(0, 1);
    ui->lEdATS5001->setIntRange(0, 2147483647);
    ui->lEdATS5002->setIntRange(0, 2147483647);
    ui->lEdATS5003->setIntRange(1, 255);
    // On the first call this comes before the fields are connected to itemChange, so emptying them
    // is not reported as an edit.
    clearATSValues();

    disconnect(ui->cbxCountryCode, SIGNAL(currentIndexChanged(int)), this,
               SLOT(currentCountryCodeChanged(int)));
    // With a unique connection a repeated setOptions adds no second link. Otherwise one edit would
    // emit itemChange twice after the second call, three times after the third.
    const auto u = Qt::UniqueConnection;
    connect(ui->cBxDomainControl, SIGNAL(currentIndexChanged(int)), this,
            SLOT(currentDomainControlChanged(int)), u);
    // Qt runs receivers in the order of their connection. This slot comes first, so the dependent
    // fields are already switched when sg_securityTypeChanged and itemChange tell others about the
    // new type.
    connect(ui->mycBxAuthentificationMode, SIGNAL(currentIndexChanged(int)), this,
            SLOT(onSecurityTypeChanged(int)), u);
    connect(ui->mycBxAuthentificationMode, SIGNAL(currentIndexChanged(int)), this,
            SIGNAL(sg_securityTypeChanged()), u);
    connect(ui->mylEdPassPhrase, SIGNAL(textChanged(QString)), this, SIGNAL(sg_passwordChanged()), u);
    connect(ui->mylEdSsid, SIGNAL(textChanged(QString)), this, SIGNAL(sg_ssidChanged()), u);
    // Check boxes and radio buttons share the two frequency slots, since initDlg shows one pair or
    // the other depending on m_bExclusiveBands.
    connect(ui->chBx24GHz, SIGNAL(toggled(bool)), this, SLOT(onFrequencyChanged24GHz()), u);
    connect(ui->chBx5GHz, SIGNAL(toggled(bool)), this, SLOT(onFrequencyChanged5GHz()), u);
    connect(ui->rBt24GHz, SIGNAL(toggled(bool)), this, SLOT(onFrequencyChanged24GHz()), u);
    connect(ui->rBt5GHz, SIGNAL(toggled(bool)), this, SLOT(onFrequencyChanged5GHz()), u);
    connect(ui->pBtnSetDefaultATSValues, SIGNAL(pressed()), this, SLOT(setDefaultATSValues()), u);
    for (myLineEdit* pAts :
         {ui->lEdATS3003, ui->lEdATS3031, ui->lEdATS5000, ui->lEdATS5001, ui->lEdATS5002, ui->lEdATS5003})
    {
        connect(pAts, SIGNAL(textChanged(QString)), this, SIGNAL(itemChange()), u);
    }
    connect(ui->mycBxAuthentificationMode, SIGNAL(currentIndexChanged(int)), this, SIGNAL(itemChange()), u);
    connect(ui->cBxEncryptionMode, SIGNAL(currentIndexChanged(int)), this, SIGNAL(itemChange()), u);
    connect(ui->chBx24GHz, SIGNAL(toggled(bool)), this, SLOT(applyConnectBlueLimitation()), u);
    connect(ui->chBx5GHz, SIGNAL(toggled(bool)), this, SLOT(applyConnectBlueLimitation()), u);
    connect(ui->cBxEncryptionMode, SIGNAL(currentIndexChanged(int)), this, SLOT(onEncryptionModeChanged(int)),
            u);

    // Both branches are needed because the option may differ from the previous call: a form that
    // had certificate handling on must lose these links when it is switched off.
    if (m_bCertificateManagement)
    {
        connect(ui->lEdCertificateP12, SIGNAL(textChanged(QString)), this, SIGNAL(itemChange()), u);
        connect(ui->pBtnBrowseCertificateP12, SIGNAL(clicked()), this, SLOT(browseCertificateP12()), u);
        connect(ui->chBxEraseP12, SIGNAL(stateChanged(int)), this, SIGNAL(itemChange()), u);
    }
    else
    {
        disconnect(ui->lEdCertificateP12, SIGNAL(textChanged(QString)), this, SIGNAL(itemChange()));
        disconnect(ui->pBtnBrowseCertificateP12, SIGNAL(clicked()), this, SLOT(browseCertificateP12()));
        disconnect(ui->chBxEraseP12, SIGNAL(stateChanged(int)), this, SIGNAL(itemChange()));
    }

    connect(ui->mylEdSsid, SIGNAL(sg_newValueEntered(bool, QString)), this, SLOT(onLineEditingFinished(bool)),
            u);
    connect(ui->mylEdPassPhrase, SIGNAL(sg_newValueEntered(bool, QString)), this,
            SLOT(onLineEditingFinished(bool)), u);
    connect(ui->mylEdPassPhrase, SIGNAL(textChanged(QString)), this, SLOT(checkPassphraseValidity()), u);
    connect(ui->mylEdWifiUsername, SIGNAL(sg_newValueEntered(bool, QString)), this,
            SLOT(onLineEditWifiUserNameUpdated(bool)), u);
    connect(ui->mylEdWifiDomainName, SIGNAL(sg_newValueEntered(bool, QString)), this,
            SLOT(onLineEditWifiDomainNameUpdated(bool)), u);
    connect(ui->chBxQualityOfService, SIGNAL(stateChanged(int)), this, SIGNAL(itemChange()), u);
    connect(ui->cBxDataRate, SIGNAL(currentIndexChanged(int)), this, SIGNAL(itemChange()), u);
    connect(ui->chBxLinkAdapt, SIGNAL(stateChanged(int)), this, SIGNAL(itemChange()), u);
    connect(ui->chBxShowSecurityKey, SIGNAL(toggled(bool)), this, SLOT(onShowHidePassword(bool)), u);
    // The form listens to its own signal: the key limits depend on the security type, so a
    // reported change builds the validator again.
    connect(this, SIGNAL(itemChange()), this, SLOT(updateValidatorPassPhrase()), u);

    // Stays last. It ends in initDlg, which reads the flags stored above and relies on the
    // connections: filling the type list fires currentIndexChanged and so runs
    // onSecurityTypeChanged.
    updatePassPhraseRules();
}

// Sets the key length from the option, 8 to 45 or 8 to 63 characters, and then rebuilds the lists.
// The restricted case also gives the field a description that names the limits and the prohibited
// characters; the limits in that text have to follow those of the validator.
void WiFiWdg::updatePassPhraseRules()
{
    if (m_bRestrictedPassPhrase)
    {
        updateValidatorMinMaxLengthPassPhrase(8, 45);
        const QString sKey = tr("DCT_MOT_SECURITY_KEY");
        ui->mylEdPassPhrase->setDescription(
            tr("DCT_MOT_INFORMATION") + " : " + sKey + " " + tr("DCT_MOT_IS_CASE_SENSITIVE") + ". " + sKey +
            " " + tr("DCT_MOT_SHOULD_HAVE_MINIMUM_AND_MAXIMUM_OF_CHARACTERS").arg(8).arg(45) + ".\n" +
            tr("DCT_MOT_FOLLOWING_CHARACTERS_PROHIBITED") + " " + "' \\ \" ;");
    }
    else
    {
        updateValidatorMinMaxLengthPassPhrase(8, kWpaMaxLength);
    }
    initDlg();
}

// Refills the lists and sets visibility from the current options. Clearing the type list reports
// index -1 and adding the first entry reports index 0, so the type slots already run while the
// list is being filled.
void WiFiWdg::initDlg()
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO);
    ui->mycBxAuthentificationMode->clear();
    ui->mycBxAuthentificationMode->addItem("Open", 0);
    ui->mycBxAuthentificationMode->addItem("WPA/WPA2 PSK", 2);
    // The two tests differ for a negative level. Level 0 offers Open and PSK, a negative level
    // adds EAP/TLS alone, and a positive one adds LEAP, PEAP and EAP/TLS.
    if (m_iEnterpriseLevel > 0)
    {
        ui->mycBxAuthentificationMode->addItem("LEAP", 3);
        ui->mycBxAuthentificationMode->addItem("PEAP", 4);
    }
    if (m_iEnterpriseLevel != 0)
    {
        ui->mycBxAuthentificationMode->addItem("EAP/TLS", 6);
    }
    // Selecting "Open" above has already reduced this list to one entry. It is refilled here with
    // modes 0 to 4 and keeps them until a type change runs fillEncryptionModes again.
    ui->cBxEncryptionMode->clear();
    for (int i = 0; i <= 4; ++i)
    {
        ui->cBxEncryptionMode->addItem(encryptionText(i), i);
    }
    setCertificateVisible(m_bCertificateManagement);
    applySecurityType(0);
    ui->cBxDataRate->clear();
    static const char* const rates[] = {
        "1 Mbit",         "2 Mbit",         "5,5 Mbit",        "6 Mbit",           "9 Mbit",
        "11 Mbit",        "12 Mbit",        "18 Mbit",         "24 Mbit",          "36 Mbit",
        "48 Mbit",        "54 Mbit",        "6,5 Mbit (MCS0)", "13 Mbit (MCS1)",   "19,5 Mbit (MCS2)",
        "26 Mbit (MCS3)", "39 Mbit (MCS4)", "52 Mbit (MCS5)",  "58,5 Mbit (MCS6)", "65 Mbit (MCS7)"};
    // The stored value is the position plus one, because 0 means "not set" in a record: "1 Mbit"
    // is 1, "5,5 Mbit" is 3 and "65 Mbit (MCS7)" is 20. The bound has to equal the length of the
    // table, and inserting a rate in the middle would shift the values after it.
    for (int i = 0; i < 20; ++i)
    {
        ui->cBxDataRate->addItem(rates[i], i + 1);
    }
    ui->rBt24GHz->setVisible(m_bExclusiveBands);
    ui->rBt5GHz->setVisible(m_bExclusiveBands);
    ui->chBx24GHz->setVisible(!m_bExclusiveBands);
    ui->chBx5GHz->setVisible(!m_bExclusiveBands);
    initBands();
    ui->cbxCountryCode->hide();
    ui->lblCountryCode->hide();
    ui->cBxDomainControl->show();
    ui->lblDomainControl->show();
    updateRoamingThresholdVisibility();
    updateQualityOfServiceVisibility();
    fillRegulatoryDomains();
}

// The receiver needs the slots displayInfo(QString, int) and hideInfo(), as the string form of
// connect looks them up by name at run time. findChildren also reaches nested edits; the spin box
// is not a myLineEdit and is connected on its own.
void WiFiWdg::connectInformation(QObject* receiver)
{
    for (myLineEdit* pEdit : findChildren<myLineEdit*>())
    {
        connect(pEdit, SIGNAL(sg_DisplayInfo(QString, int)), receiver, SLOT(displayInfo(QString, int)),
                Qt::UniqueConnection);
        connect(pEdit, SIGNAL(sg_HideInfo()), receiver, SLOT(hideInfo()), Qt::UniqueConnection);
    }
    connect(ui->spBxRoamingThreshold, SIGNAL(sg_DisplayInfo(QString, int)), receiver,
            SLOT(displayInfo(QString, int)), Qt::UniqueConnection);
    connect(ui->spBxRoamingThreshold, SIGNAL(sg_HideInfo()), receiver, SLOT(hideInfo()),
            Qt::UniqueConnection);
}

// Empties the form, for instance ahead of new values. Selecting index -1 in the type list runs
// onSecurityTypeChanged with type -1, which hides the name fields, shows the key field and leaves
// the encryption entries as they are.
void WiFiWdg::clearAllValues()
{
    ui->mylEdSsid->setTextAndUpdateBackground("");
    ui->cBxDomainControl->setCurrentIndex(-1);
    ui->mycBxAuthentificationMode->setCurrentIndex(-1);
    ui->cBxEncryptionMode->setCurrentIndex(-1);
    ui->cBxDataRate->setCurrentIndex(-1);
    for (QComboBox* box :
         {static_cast<QComboBox*>(ui->cBxDomainControl), static_cast<QComboBox*>(ui->cBxDataRate),
          static_cast<QComboBox*>(ui->mycBxAuthentificationMode)})
    {
        dropStoredValue(box);
    }
    // Called directly rather than by its signal, to forget a kept out-of-range threshold.
    // getRoamingThreshold then returns what the spin box shows, which is not itself reset here.
    onRoamingThresholdEntered();
    ui->mylEdWifiUsername->setTextAndUpdateBackground("");
    ui->mylEdWifiDomainName->setTextAndUpdateBackground("");
    ui->mylEdPassPhrase->setTextAndUpdateBackground("");
    // The converter is emptied together with the path, so that the form does not show an empty
    // path while still holding the result of an earlier conversion.
    if (m_bCertificateManagement)
    {
        ui->lEdCertificateP12->clear();
        m_converter.clear();
    }
    initBands();
    clearATSValues();
    ui->chBxLinkAdapt->setChecked(false);
}

// On a language change the order matters: note the state of the boxes, retranslate, refill the
// translated encryption entries, and then put the state back. Noting it any later would record
// selections that the refill has already replaced.
void WiFiWdg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
    {
        QWidget* pFocus = focusWidget();
        WidgetContext_ChildList<QComboBox, WidgetContext_ComboBox> boxes;
        WidgetContext_ChildList<myComboBox, WidgetContext_myComboBox> myBoxes;
        boxes.collect(this, false);
        myBoxes.collect(this, false);
        ui->retranslateUi(this);
        // The blocker lasts until the end of this block and so covers both the refill and the
        // restoring. Without it a mere change of language would be reported through itemChange as
        // an edit.
        const QSignalBlocker blocker(ui->cBxEncryptionMode);
        // Some entries contain translated words, such as the "or" in the combined label, so they
        // are built again. This selects mode 0 or 4; the user's own choice comes back with the
        // restore below.
        fillEncryptionModes(getSecurityType());
        // A holder that cannot put its box back ends the restoring.
        bool bRestoring = true;
        for (WidgetContext_ComboBox& context : boxes.contexts)
        {
            bRestoring = bRestoring && context.widget() && context.restore(false);
        }
        // The flag carries over from the first loop, so a failure there also skips this whole
        // list.
        for (WidgetContext_myComboBox& context : myBoxes.contexts)
        {
            bRestoring = bRestoring && context.widget() && context.restore(false);
        }
        if (pFocus)
        {
            pFocus->setFocus(Qt::OtherFocusReason);
        }
    }
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------- SSID

QString WiFiWdg::getSsid() const
{
    return ui->mylEdSsid->text();
}

void WiFiWdg::setSsid(const QString& sSsid)
{
    ui->mylEdSsid->setTextAndUpdateBackground(sSsid);
}

bool WiFiWdg::isSsidAcceptable() const
{
    return ui->mylEdSsid->hasAcceptableInput();
}

// The text is taken by value because QValidator::validate may alter its argument, and the field
// must not change. A field without a validator accepts everything; the key and user name checks
// follow the same pattern.
QValidator::State WiFiWdg::validateSsid(QString sText, int& pos) const
{
    return ui->mylEdSsid->validator() ? ui->mylEdSsid->validator()->validate(sText, pos)
                                      : QValidator::Acceptable;
}

void WiFiWdg::setSsidFocus()
{
    ui->mylEdSsid->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------- security type

int WiFiWdg::getSecurityType() const
{
    return currentValue(ui->mycBxAuthentificationMode);
}

QString WiFiWdg::getSecurityTypeText() const
{
    return ui->mycBxAuthentificationMode->currentText();
}

// Shows the type read from a record. Type 1 is not offered by initDlg, so it gets a disabled entry
// on first use: the stored type can be displayed, but the user cannot pick it again after leaving
// it.
void WiFiWdg::setSecurityType(int iType)
{
    myComboBox* box = ui->mycBxAuthentificationMode;
    if (box->findData(iType) < 0 && iType == 1)
    {
        box->addItem(tr("DCT_MOT_SHARED_SECRET"), 1);
        box->setItemEnabled(box->count() - 1, false);
        displayWarningMessage(tr("DCT_MOT_WARNING_TYPE"), 0);
    }
    // -1 is a record's "not set": it changes nothing shown.
    if (iType >= 0)
    {
        selectStoredValue(box, iType);
    }
    updateWarningMessage();
}

// A type that is not in the list, such as LEAP at enterprise level 0, is silently ignored. The
// setting belongs to the entry, so it is lost when initDlg refills the list.
void WiFiWdg::setSecurityTypeItemDisabled(bool bDisabled, int iType)
{
    const int iIndex = ui->mycBxAuthentificationMode->findData(iType);
    if (iIndex >= 0)
    {
        ui->mycBxAuthentificationMode->setItemEnabled(iIndex, !bDisabled);
    }
}

void WiFiWdg::onSecurityTypeChanged(int iIndex)
{
    // An index of -1 has no item data. Calling toInt() on it directly would give 0 and treat an
    // empty selection as "Open".
    const int iType = ui->mycBxAuthentificationMode->itemData(iIndex).isValid()
                          ? ui->mycBxAuthentificationMode->itemData(iIndex).toInt()
                          : -1;
    applySecurityType(iType);
    fillEncryptionModes(iType);
}

// Switches the dependent fields for a type without touching the type list itself, so initDlg can
// call it directly. The certificate fields are enabled for EAP/TLS alone, and the key is hidden
// for Open and EAP/TLS, which take none here.
void WiFiWdg::applySecurityType(int iType)
{
    switch (iType)
    {
    case 0:
        setWifiUserNameVisible(false);
        setDomainNameVisible(false);
        setCertificateEnabled(false);
        setPassPhraseVisible(false);
        break;
    case 3:
    case 4:
    case 6:
        setWifiUserNameVisible(true);
        setDomainNameVisible(m_bDomainNameEnabled);
        resetEapNamesIf(m_bResetEapNames);
        setCertificateEnabled(iType == 6 && m_bCertificateManagement);
        setPassPhraseVisible(iType != 6);
        break;
    default:
        // Reached for PSK (2), for the shared secret (1) and for no selection (-1). The name
        // fields are hidden directly, because setWifiUserNameVisible would also empty them: their
        // text is kept in this branch.
        ui->lblUserName->hide();
        ui->mylEdWifiUsername->hide();
        ui->lblDomainName->hide();
        ui->mylEdWifiDomainName->hide();
        setCertificateEnabled(false);
        setPassPhraseVisible(true);
        break;
    }
    checkPassphraseValidity();
    updateWarningMessage();
}

// Offers the modes that fit the type and selects a default: "None" for Open, and 4 for PSK and the
// EAP types. For 1 and -1 the list stays untouched.
void WiFiWdg::fillEncryptionModes(int iType)
{
    if (iType == 0)
    {
        ui->cBxEncryptionMode->clear();
        ui->cBxEncryptionMode->addItem(tr("DCT_MOT_NONE"), 0);
        setEncryptionMode(0);
    }
    else if (iType == 2 || iType == 3 || iType == 4 || iType == 6)
    {
        ui->cBxEncryptionMode->clear();
        // With combined encryption, encryptionText returns the same words for 3 and 4, so one
        // entry with the value 4 stands for both.
        if (m_bCombinedWpaEncryption)
        {
            ui->cBxEncryptionMode->addItem(encryptionText(4), 4);
        }
        else
        {
            ui->cBxEncryptionMode->addItem("TKIP", 3);
            ui->cBxEncryptionMode->addItem("AES/CCMP", 4);
        }
        setEncryptionMode(4);
    }
}

QString WiFiWdg::encryptionText(int iMode) const
{
    switch (iMode)
    {
    case 0:
        return "None";
    case 1:
        return "WEP64";
    case 2:
        return "WEP128";
    case 3:
        return m_bCombinedWpaEncryption ? "AES/CCMP " + tr("DCT_MOT_OR") + " TKIP" : "TKIP";
    case 4:
        return m_bCombinedWpaEncryption ? "AES/CCMP " + tr("DCT_MOT_OR") + " TKIP" : "AES/CCMP";
    default:
        return QString("");
    }
}

// ---------------------------------------------------------------- encryption

int WiFiWdg::getEncryptionMode() const
{
    return currentValue(ui->cBxEncryptionMode);
}

QString WiFiWdg::getEncryptionModeText() const
{
    return ui->cBxEncryptionMode->currentText();
}

// Selects a mode by its value. A mode that the current type does not offer, for example WEP64 (1)
// from an older record, is appended as a disabled entry: it is displayed, but cannot be chosen by
// hand.
void WiFiWdg::setEncryptionMode(unsigned uiMode)
{
    myComboBox* box = ui->cBxEncryptionMode;
    const int iMode = static_cast<int>(uiMode);
    if (box->findData(iMode) < 0)
    {
        box->addItem(encryptionText(iMode), iMode);
        box->setItemEnabled(box->count() - 1, false);
        displayWarningMessage(tr("DCT_MOT_WARNING_TYPE"), 0);
    }
    // Searched again because the entry may just have been appended. An index taken before that
    // would be -1 and clear the selection.
    box->setCurrentIndex(box->findData(iMode));
    // The row disappears just when there is nothing to tell: Open with "None". Open with WEP64
    // (type 0, mode 1) stays visible, since the stored mode then matters.
    const bool bHide = iMode == 0 && getSecurityType() == 0;
    ui->lblEncrpyionKey->setVisible(!bHide);
    box->setVisible(!bHide);
}

void WiFiWdg::onEncryptionModeChanged(int)
{
    updateWarningMessage();
}

void WiFiWdg::onQoSClicked(bool)
{
    updateWarningMessage();
}

// ---------------------------------------------------------------- security key

QString WiFiWdg::getPassPhrase() const
{
    return ui->mylEdPassPhrase->text();
}

void WiFiWdg::setPassPhrase(const QString& sPassPhrase)
{
    ui->mylEdPassPhrase->setTextAndUpdateBackground(sPassPhrase);
}

QValidator::State WiFiWdg::validatePassPhrase(QString sText, int& pos) const
{
    const QValidator* v = ui->mylEdPassPhrase->validator();
    return v ? v->validate(sText, pos) : QValidator::Acceptable;
}

bool WiFiWdg::isPassPhraseAcceptable() const
{
    int pos = 0;
    return validatePassPhrase(getPassPhrase(), pos) == QValidator::Acceptable;
}

void WiFiWdg::setPassPhraseFocus()
{
    ui->mylEdPassPhrase->setFocus(Qt::OtherFocusReason);
}

void WiFiWdg::setPassPhraseVisible(bool bVisible)
{
    // True exactly when the visibility is about to change. The key is dropped when its field
    // appears or disappears but survives between types that both use it: PSK to LEAP keeps the
    // text, PSK to EAP/TLS clears it. isHidden() holds the field's own setting even while the
    // whole form is not on screen.
    if (bVisible == ui->mylEdPassPhrase->isHidden())
    {
        ui->mylEdPassPhrase->clear();
    }
    {
        // The blocker covers just the showing and hiding. The clear() above lies outside it on
        // purpose of order: its textChanged still reaches the listeners.
        const QSignalBlocker blocker(ui->mylEdPassPhrase);
        ui->mylEdPassPhrase->setVisible(bVisible);
    }
    ui->lblSecurityKey->setVisible(bVisible);
    ui->chBxShowSecurityKey->setVisible(bVisible);
}

void WiFiWdg::setSecurityKeyInfoVisible(bool bVisible)
{
    ui->lblSecurityKeyInfo->setVisible(bVisible);
}

// Changes what an empty key means: with changed parameters a new key has to be entered, so the
// field and its hint are judged again. An unchanged flag does no work.
void WiFiWdg::setParametersChanged(bool bChanged)
{
    if (bChanged != m_bParametersChanged)
    {
        m_bParametersChanged = bChanged;
        checkPassphraseValidity();
    }
}

void WiFiWdg::setSecurityKeyGone(bool bGone)
{
    if (bGone != m_bSecurityKeyGone)
    {
        m_bSecurityKeyGone = bGone;
        checkPassphraseValidity();
    }
}

// Installs the character filter and the length rule of the key field. The limits in use are 8 to
// 63, 8 to 45 when restricted, and 1 to 31 for EAP types. A maximum of exactly 63 also admits the
// 64 hexadecimal digits; 45 and 31 do not.
void WiFiWdg::updateValidatorMinMaxLengthPassPhrase(int iMinLengthChar, int iMaxLengthChar)
{
    myLineEdit* pEdit = ui->mylEdPassPhrase;
    // The character filter of the field, then the length rule of a key.
    pEdit->setAllowedCharacters(Utils::getPrintableCharCodes(false), iMinLengthChar, iMaxLengthChar);
    QValidator* previous = const_cast<QValidator*>(pEdit->validator());
    // A WPA key may also be given as its 64 hexadecimal digits; a longer text is refused.
    const bool bHex = iMaxLengthChar == kWpaMaxLength;
    // QLineEdit does not take ownership of a validator, so the field is passed as the parent to
    // tie their lifetimes together.
    pEdit->setValidator(new PassPhraseValidator(iMinLengthChar, iMaxLengthChar, bHex, pEdit));
    // This runs on each itemChange, so old validators would pile up under the field if they were
    // not deleted. The parent test spares a validator that belongs to something else, and the
    // deletion follows setValidator so that the field never refers to a deleted object.
    if (previous && previous->parent() == pEdit)
    {
        delete previous;
    }
}

// Picks the limits for the selected type. EAP comes first, so the restricted option does not apply
// to an EAP password; an empty selection (-1) gets the same rule as PSK.
void WiFiWdg::updateValidatorPassPhrase()
{
    if (isEapType(getSecurityType()))
    {
        updateValidatorMinMaxLengthPassPhrase(1, kEapMaxLength);
    }
    else if (m_bRestrictedPassPhrase)
    {
        updateValidatorMinMaxLengthPassPhrase(8, 45);
    }
    else
    {
        updateValidatorMinMaxLengthPassPhrase(8, kWpaMaxLength);
    }
    ui->mylEdPassPhrase->setToolTip("");
}

void WiFiWdg::onShowHidePassword(bool bCheck)
{
    ui->mylEdPassPhrase->setEchoMode(bCheck ? QLineEdit::Normal : QLineEdit::Password);
}

void WiFiWdg::checkPassphraseValidity()
{
    const int iType = getSecurityType();
    QString sText = getPassPhrase();
    int pos = 0;
    // Anything short of Acceptable counts as refused, including the Intermediate state of a text
    // that is still too short.
    const bool bRefused = validatePassPhrase(sText, pos) != QValidator::Acceptable;
    // An empty key keeps the module's own unless a new one is needed: it is then no fault.
    ui->mylEdPassPhrase->setEmptyShownOk(!m_bParametersChanged && !m_bSecurityKeyGone);
    // EAP/TLS and Open are left out because applySecurityType hides the key field for them.
    if ((iType == 2 || iType == 3 || iType == 4) && bRefused && m_bShowSecurityKeyInfo)
    {
        // The most pressing reason wins: a lost key before changed parameters, and both before the
        // plain note that the module's key is not overwritten.
        ui->lblSecurityKeyInfo->setText(m_bSecurityKeyGone ? tr("DCT_MOT_WIFI_SECURITY_KEY_GONE")
                                        : m_bParametersChanged
                                            ? tr("DCT_MOT_PARAMETERS_CHANGED_PLEASE_ENTER_NEW_SECURITY_KEY")
                                            : tr("DCT_MOT_WIFI_SECURITY_KEY_NOT_OVERWRITTEN"));
        ui->lblSecurityKeyInfo->show();
    }
    else
    {
        ui->lblSecurityKeyInfo->hide();
    }
}

// ---------------------------------------------------------------- EAP names

QString WiFiWdg::getWifiUserName() const
{
    // "undefined" stands for no name: it is never sent as one.
    const QString s = ui->mylEdWifiUsername->text();
    return s == m_sUndefinedName ? QString("") : s;
}

void WiFiWdg::setWifiUserName(const QString& sName)
{
    QFont font = ui->mylEdWifiUsername->font();
    font.setItalic(sName == m_sUndefinedName);
    ui->mylEdWifiUsername->setFont(font);
    ui->mylEdWifiUsername->setTextAndUpdateBackground(sName);
}

QValidator::State WiFiWdg::validateWifiUserName(QString sText, int& pos) const
{
    const QValidator* v = ui->mylEdWifiUsername->validator();
    return v ? v->validate(sText, pos) : QValidator::Acceptable;
}

void WiFiWdg::setWifiUserNameFocus()
{
    ui->mylEdWifiUsername->setFocus(Qt::OtherFocusReason);
}

// Also empties the user name and the domain name, whether showing or hiding. Names therefore have
// to be set after the security type, or a change to Open or an EAP type wipes them.
void WiFiWdg::setWifiUserNameVisible(bool bVisible)
{
    ui->lblUserName->setVisible(bVisible);
    ui->mylEdWifiUsername->setVisible(bVisible);
    resetEapNames();
}

QString WiFiWdg::getWifiDomainName() const
{
    const QString s = ui->mylEdWifiDomainName->text();
    return s == m_sUndefinedName ? QString("") : s;
}

void WiFiWdg::setWifiDomainName(const QString& sName)
{
    QFont font = ui->mylEdWifiDomainName->font();
    font.setItalic(sName == m_sUndefinedName);
    ui->mylEdWifiDomainName->setFont(font);
    ui->mylEdWifiDomainName->setTextAndUpdateBackground(sName);
}

void WiFiWdg::setDomainNameVisible(bool bVisible)
{
    ui->lblDomainName->setVisible(bVisible);
    ui->mylEdWifiDomainName->setVisible(bVisible);
    ui->mylEdWifiDomainName->setDescriptionValue(m_sUndefinedName, true);
}

void WiFiWdg::resetEapNames()
{
    // No name, as a Read of a module without one shows it; the field says it is undefined.
    ui->mylEdWifiUsername->setPlaceholderText(m_sUndefinedName);
    // A placeholder shows just while a field is empty, so the word appears without becoming part
    // of the text that the getters read.
    ui->mylEdWifiDomainName->setPlaceholderText(m_sUndefinedName);
    setWifiUserName(QString());
    setWifiDomainName(QString());
}

void WiFiWdg::resetEapNamesIf(bool bReset)
{
    if (bReset)
    {
        resetEapNames();
    }
}

void WiFiWdg::onLineEditWifiUserNameUpdated(bool bOk)
{
    QFont font = ui->mylEdWifiUsername->font();
    font.setItalic(ui->mylEdWifiUsername->text() == m_sUndefinedName);
    ui->mylEdWifiUsername->setFont(font);
    onLineEditingFinished(bOk);
}

void WiFiWdg::onLineEditWifiDomainNameUpdated(bool bOk)
{
    QFont font = ui->mylEdWifiDomainName->font();
    font.setItalic(ui->mylEdWifiDomainName->text() == m_sUndefinedName);
    ui->mylEdWifiDomainName->setFont(font);
    onLineEditingFinished(bOk);
}

// Common end of the text field slots. An accepted entry is announced as a change; a refused one
// asks the listeners to put the stored values back. The warning line is rebuilt in both cases.
void WiFiWdg::onLineEditingFinished(bool bOk)
{
    if (bOk)
    {
        emit itemChange();
    }
    else
    {
        emit sg_resetValues();
    }
    updateWarningMessage();
}

// ---------------------------------------------------------------- certificate

QString WiFiWdg::getCertificatePath() const
{
    return ui->lEdCertificateP12->text();
}

// The signal is sent on each call, even for an unchanged or empty path, as long as certificate
// handling is on. Failed conversions use this to announce that the certificate is gone.
void WiFiWdg::setCertificatePath(const QString& sPath)
{
    ui->lEdCertificateP12->setText(sPath);
    if (m_bCertificateManagement)
    {
        emit sg_certificateChanged();
    }
}

bool WiFiWdg::isCertificateEnabled() const
{
    return ui->lEdCertificateP12->isEnabled();
}

// Enabling follows the security type, whereas setCertificateVisible follows the option. The row
// can therefore be visible but greyed out, as it is for PSK with certificate handling on.
void WiFiWdg::setCertificateEnabled(bool bEnabled)
{
    ui->lblCertificateP12->setEnabled(bEnabled);
    ui->lEdCertificateP12->setEnabled(bEnabled);
    ui->pBtnBrowseCertificateP12->setEnabled(bEnabled);
}

void WiFiWdg::setCertificateVisible(bool bVisible)
{
    ui->lblCertificateP12->setVisible(bVisible);
    ui->lEdCertificateP12->setVisible(bVisible);
    ui->pBtnBrowseCertificateP12->setVisible(bVisible);
}

void WiFiWdg::setEraseCertificateVisible(bool bVisible)
{
    ui->chBxEraseP12->setVisible(bVisible);
}

bool WiFiWdg::isEraseCertificateVisible() const
{
    // isHidden() reports the box's own setting. isVisible() would also be false whenever the page
    // around it is not shown.
    return !ui->chBxEraseP12->isHidden();
}

bool WiFiWdg::isEraseCertificateChecked() const
{
    return ui->chBxEraseP12->isChecked();
}

void WiFiWdg::browseCertificateP12()
{
    // Opens in the user's own folder, as the page's other file dialogs do.
    const QString sPath = QFileDialog::getOpenFileName(this, tr("DCT_MOT_CHOOSE_CLIENT_CERTIFICATE_P12"),
                                                       QDir::homePath(), tr("P12 (*.p12);;All files (*.*)"));
    if (sPath.isEmpty())
    {
        return;
    }
    // doConvertP12 returns true to ask for another try with the same file, and false when it is
    // finished, whether by success, cancelling or a final error.
    while (doConvertP12(sPath))
    {
    }
}

// Asks for the pass phrase, converts the file and stores its path. It returns true just for a
// wrong pass phrase followed by Retry. Cancelling the pass phrase dialog leaves the previous
// certificate path alone, while a failed conversion empties it.
bool WiFiWdg::doConvertP12(const QString& sPath)
{
    QString sPassPhrase;
    {
        DlgPass dialog(tr("DCT_MOT_PASSPHRASE"), tr("DCT_MOT_ENTER_PASSPHRASE"), false, nullptr);
        if (dialog.exec() != QDialog::Accepted)
        {
            qDebug().noquote() << QString("Convertions of PKCS12 file %1 canceled by user.").arg(sPath);
            return false;
        }
        sPassPhrase = dialog.getPassPhrase();
    }
    const PKCS12Converter::EnumConvertResult eResult =
        m_converter.convert(sPath, "certificate_tmp", sPassPhrase, m_bAppendKeyToCertificate);
    // The characters are overwritten first, because clear() on its own would merely release the
    // buffer with the text still in it.
    sPassPhrase.fill(QChar(' '));
    sPassPhrase.clear();
    if (eResult == PKCS12Converter::CONVERT_OK)
    {
        setCertificatePath(sPath);
        return false;
    }
    qWarning().noquote() << Q_FUNC_INFO << QString("Convertions errors of PKCS12 file %1 : ").arg(sPath)
                         << m_converter.getLastError();
    bool bRetry = false;
    switch (eResult)
    {
    case PKCS12Converter::CONVERT_ERROR_PASSWORD:
        bRetry = QMessageBox::warning(nullptr, tr("DCT_MOT_ERROR"), tr("DCT_MOT_INVALID_PASS_PHRASE"),
                                      QMessageBox::Retry | QMessageBox::Cancel) == QMessageBox::Retry;
        if (!bRetry)
        {
            qDebug().noquote() << QString("Convertions of PKCS12 file %1 canceled by user.").arg(sPath);
        }
        // The form holds no certificate whose files are gone.
        setCertificatePath("");
        return bRetry;
    case PKCS12Converter::CONVERT_ERROR_NO_PRIVATE_KEY:
        QMessageBox::critical(nullptr, tr("DCT_MOT_ERROR"), tr("DCT_MOT_PRIVATE_KEY_NOT_PRESENT_IN_P12"),
                              QMessageBox::Ok);
        break;
    case PKCS12Converter::CONVERT_ERROR_NO_CERTIFICATE:
        QMessageBox::critical(nullptr, tr("DCT_MOT_ERROR"), tr("DCT_MOT_CERTIFICATE_NOT_PRESENT_IN_P12"),
                              QMessageBox::Ok);
        break;
    default:
        QMessageBox::critical(nullptr, tr("DCT_MOT_ERROR"), tr("DCT_MOT_CONVERTION_FAILED"), QMessageBox::Ok);
        break;
    }
    // Reached by the errors that a new pass phrase cannot cure. The path is emptied here as well,
    // for the same reason as after a wrong pass phrase.
    setCertificatePath("");
    return false;
}

// ---------------------------------------------------------------- data rate, options

int WiFiWdg::getDataRate() const
{
    // 0 is "not set" in the record.
    return ui->cBxDataRate->currentIndex() < 0 ? 0 : ui->cBxDataRate->currentData().toInt();
}

QString WiFiWdg::getDataRateText() const
{
    return ui->cBxDataRate->currentText();
}

void WiFiWdg::setDataRate(int iRate)
{
    // 0 is a record's "not set": it changes nothing shown.
    if (iRate > 0)
    {
        selectStoredValue(ui->cBxDataRate, iRate);
    }
}

void WiFiWdg::setDataRateVisible(bool bVisible)
{
    ui->lblDataRate->setVisible(bVisible);
    ui->cBxDataRate->setVisible(bVisible);
}

bool WiFiWdg::isLinkAdaptationChecked() const
{
    return ui->chBxLinkAdapt->isChecked();
}

void WiFiWdg::setLinkAdaptationChecked(bool bChecked)
{
    ui->chBxLinkAdapt->setChecked(bChecked);
}

void WiFiWdg::setLinkAdaptationVisible(bool bVisible)
{
    ui->lblLinkAdapt->setVisible(bVisible);
    ui->chBxLinkAdapt->setVisible(bVisible);
}

// Runs once from the constructor and again when the rights change. Without an access object the
// previous right is kept. Function 8 governs the block acknowledgement and quality of service
// rows, and function 7, read in updateRoamingThresholdVisibility, the roaming threshold.
void WiFiWdg::updateAccessLevel()
{
    if (LocalAccessLevel* pAccess = LocalAccessLevel::existingInstance())
    {
        m_bRadioSettingsRight = !pAccess->isFunctionLocked(8);
    }
    updateBlockAckVisibility();
    updateQualityOfServiceVisibility();
    updateRoamingThresholdVisibility();
}

void WiFiWdg::updateBlockAckVisibility()
{
    // Support and right are kept as separate flags and combined here, so they may arrive in any
    // order without one overwriting the other.
    const bool bVisible = m_bBlockAckSupported && m_bRadioSettingsRight;
    ui->lblBlockAck->setVisible(bVisible);
    ui->chBxBlockAck->setVisible(bVisible);
}

void WiFiWdg::updateQualityOfServiceVisibility()
{
    const bool bVisible = m_bQualityOfServiceSupported && m_bRadioSettingsRight;
    ui->lblQualityOfService->setVisible(bVisible);
    ui->chBxQualityOfService->setVisible(bVisible);
}

void WiFiWdg::updateRoamingThresholdVisibility()
{
    LocalAccessLevel* pAccess = LocalAccessLevel::existingInstance();
    const bool bLocked = pAccess != nullptr && pAccess->isFunctionLocked(7);
    setRoamingThresholdVisible(!bLocked && m_bRoamingThresholdEnabled);
}

void WiFiWdg::setBlockAckSupported(bool bSupported)
{
    m_bBlockAckSupported = bSupported;
    updateBlockAckVisibility();
}

void WiFiWdg::setBlockAckChecked(bool bChecked)
{
    ui->chBxBlockAck->setChecked(bChecked);
}

bool WiFiWdg::isBlockAckChecked() const
{
    return ui->chBxBlockAck->isChecked();
}

void WiFiWdg::setQualityOfServiceSupported(bool bSupported)
{
    m_bQualityOfServiceSupported = bSupported;
    updateQualityOfServiceVisibility();
}

void WiFiWdg::setQualityOfServiceChecked(bool bChecked)
{
    ui->chBxQualityOfService->setChecked(bChecked);
}

bool WiFiWdg::isQualityOfServiceChecked() const
{
    return ui->chBxQualityOfService->isChecked();
}

void WiFiWdg::setRoamingThreshold(int iThreshold)
{
    ui->spBxRoamingThreshold->setValue(iThreshold);
    // A value beyond the field's range is kept, and said beside the field, until the user
    // enters one.
    m_bRoamingThresholdKept = ui->spBxRoamingThreshold->value() != iThreshold;
    // Stored even when the value fits, but getRoamingThreshold reads it just while the kept flag
    // is set.
    m_iRoamingThresholdStored = iThreshold;
    ui->lblRoamingThresholdStored->setText(m_bRoamingThresholdKept
                                               ? tr("DCT_MOT_STORED_VALUE_KEPT") + " " +
                                                     QString::number(iThreshold) + " dBm"
                                               : QString());
    // Needs both conditions, so the note does not appear beside a hidden field.
    // setRoamingThresholdVisible applies the same pair when the field is shown later.
    ui->lblRoamingThresholdStored->setVisible(m_bRoamingThresholdKept && isRoamingThresholdVisible());
}

void WiFiWdg::onRoamingThresholdEntered()
{
    m_bRoamingThresholdKept = false;
    ui->lblRoamingThresholdStored->clear();
    ui->lblRoamingThresholdStored->hide();
}

// Returns a stored value that the field could not show, so that reading and writing back does not
// change it. If the range ended at -50, a stored -40 would show as -50 and still be returned as
// -40 until the user enters a value.
int WiFiWdg::getRoamingThreshold() const
{
    return m_bRoamingThresholdKept ? m_iRoamingThresholdStored : ui->spBxRoamingThreshold->value();
}

void WiFiWdg::setRoamingThresholdVisible(bool bVisible)
{
    ui->lblRoamingThreshold->setVisible(bVisible);
    ui->spBxRoamingThreshold->setVisible(bVisible);
    ui->lblRoamingThresholdStored->setVisible(bVisible && m_bRoamingThresholdKept);
}

bool WiFiWdg::isRoamingThresholdVisible() const
{
    return !ui->spBxRoamingThreshold->isHidden();
}

// ---------------------------------------------------------------- ATS

QString WiFiWdg::getATS3003() const
{
    // The ATS getters return the raw text. An empty string means that nothing has been entered;
    // the conversion to a number is left to the caller.
    return ui->lEdATS3003->text();
}
QString WiFiWdg::getATS3031() const
{
    return ui->lEdATS3031->text();
}
QString WiFiWdg::getATS5000() const
{
    return ui->lEdATS5000->text();
}
QString WiFiWdg::getATS5001() const
{
    return ui->lEdATS5001->text();
}
QString WiFiWdg::getATS5002() const
{
    return ui->lEdATS5002->text();
}
QString WiFiWdg::getATS5003() const
{
    return ui->lEdATS5003->text();
}
void WiFiWdg::setATS3003(const QString& s)
{
    ui->lEdATS3003->setTextAndUpdateBackground(s);
}
void WiFiWdg::setATS3031(const QString& s)
{
    ui->lEdATS3031->setTextAndUpdateBackground(s);
}
void WiFiWdg::setATS5000(const QString& s)
{
    ui->lEdATS5000->setTextAndUpdateBackground(s);
}
void WiFiWdg::setATS5001(const QString& s)
{
    ui->lEdATS5001->setTextAndUpdateBackground(s);
}
void WiFiWdg::setATS5002(const QString& s)
{
    ui->lEdATS5002->setTextAndUpdateBackground(s);
}
void WiFiWdg::setATS5003(const QString& s)
{
    ui->lEdATS5003->setTextAndUpdateBackground(s);
}

// Each default lies inside the range given in setOptions, for example 120 within 50 to 500 and 15
// within 1 to 255. Filling the fields emits itemChange through their textChanged signals, once
// setOptions has connected them.
void WiFiWdg::setDefaultATSValues()
{
    setATS3003("50");
    setATS3031("120");
    setATS5000("1");
    setATS5001("4000");
    setATS5002("500");
    setATS5003("15");
}

void WiFiWdg::clearATSValues()
{
    for (myLineEdit* p :
         {ui->lEdATS3003, ui->lEdATS3031, ui->lEdATS5000, ui->lEdATS5001, ui->lEdATS5002, ui->lEdATS5003})
    {
        p->setTextAndUpdateBackground("");
    }
}

void WiFiWdg::setATSVisible(bool bVisible)
{
    // The element type is spelled out because the list mixes labels, edits, a check box and a
    // button, from which no common type can be deduced. setATSEnabled repeats the same widgets, so
    // a new ATS field belongs in both lists.
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->lblATS3003, ui->lEdATS3003, ui->lblATS3031, ui->lEdATS3031, ui->lblATS5000, ui->lEdATS5000,
             ui->lblATS5001, ui->lEdATS5001, ui->lblATS5002, ui->lEdATS5002, ui->lblATS5003, ui->lEdATS5003,
             ui->chbxForceDefaultATSValues, ui->pBtnSetDefaultATSValues})
    {
        w->setVisible(bVisible);
    }
}

void WiFiWdg::setATSEnabled(bool bEnabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->lblATS3003, ui->lEdATS3003, ui->lblATS3031, ui->lEdATS3031, ui->lblATS5000, ui->lEdATS5000,
             ui->lblATS5001, ui->lEdATS5001, ui->lblATS5002, ui->lEdATS5002, ui->lblATS5003, ui->lEdATS5003,
             ui->chbxForceDefaultATSValues, ui->pBtnSetDefaultATSValues})
    {
        w->setEnabled(bEnabled);
    }
}

void WiFiWdg::setATSEnabledAndForced(bool bEnabled)
{
    setATSEnabled(bEnabled);
    // The box is ticked whatever bEnabled says. With false, the group is greyed out with the
    // defaults forced and the user cannot untick it.
    ui->chbxForceDefaultATSValues->setChecked(true);
}

bool WiFiWdg::isForceDefaultATSChecked() const
{
    return ui->chbxForceDefaultATSValues->isChecked();
}

// Stores just the level: 0 removes the enterprise types and 2 offers them all. The type list
// follows when initDlg next fills it.
void WiFiWdg::WifiAccessPointChanged(bool bWifiAccessPointEnabled)
{
    m_iEnterpriseLevel = bWifiAccessPointEnabled ? 0 : 2;
}

// ---------------------------------------------------------------- fields at fault

namespace
{
// Name of the dynamic property by which markField remembers its own marks.
const char* const kAtFault = "fieldAtFault";
const char* const kComboAtFault = "QComboBox { background-color: red; color: white; }";
} // namespace

// Paints or unpaints one field. Edits have their own background methods, while other widgets, such
// as the domain list, are coloured by a style sheet. Marking twice is harmless, and clearing a
// field that was never marked does nothing.
void WiFiWdg::markField(QWidget* pField, bool bAtFault)
{
    auto* pEdit = qobject_cast<myLineEdit*>(pField);
    if (bAtFault)
    {
        if (pEdit != nullptr)
        {
            pEdit->forceBackgroundCritical();
        }
        else
        {
            pField->setStyleSheet(kComboAtFault);
        }
        pField->setProperty(kAtFault, true);
    }
    else if (pField->property(kAtFault).toBool())
    {
        // Only a mark given here is taken back: the field's own colours stay.
        if (pEdit != nullptr)
        {
            pEdit->forceBackgroundOK();
        }
        else
        {
            pField->setStyleSheet(QString());
        }
        pField->setProperty(kAtFault, false);
    }
}

// Turns a caption into a bare name for messages. "&Network name :" loses its shortcut mark, then
// the colon, then the space before it, and becomes "Network name"; the loop also copes with
// several colons.
QString WiFiWdg::fieldName(const QLabel* pLabel)
{
    QString sName = pLabel->text();
    sName.remove('&');
    sName = sName.trimmed();
    while (sName.endsWith(':'))
    {
        sName.chop(1);
        sName = sName.trimmed();
    }
    return sName;
}

QString WiFiWdg::ssidFieldName() const
{
    return fieldName(ui->lblNetworkNameSsid);
}

// Gives the caption of the field behind a write command, in the language currently shown. A
// command without a field here yields an empty string, which the caller has to expect.
QString WiFiWdg::commandFieldName(WifiCommandWrite command) const
{
    switch (command)
    {
    case SSID_WRITE:
        return fieldName(ui->lblNetworkNameSsid);
    case SECURITY_TYPE_WRITE:
        return fieldName(ui->lblSecurityType);
    case ENCRYPTION_TYPE_WRITE:
        return fieldName(ui->lblEncrpyionKey);
    case SECURITY_KEY_WRITE:
        return fieldName(ui->lblSecurityKey);
    case USERNAME_WRITE:
        return fieldName(ui->lblUserName);
    case DOMAINNAME_WRITE:
        return fieldName(ui->lblDomainName);
    case RADIO_BAND_WRITE:
        return fieldName(ui->lblRadioBand);
    case DATA_RATE_WRITE:
        return fieldName(ui->lblDataRate);
    case REGULATORY_DOMAIN_WRITE:
        return fieldName(ui->lblDomainControl);
    case RSSI_THRESHOLD_WRITE:
        return fieldName(ui->lblRoamingThreshold);
    case BLOCK_ACK_WRITE:
        return fieldName(ui->lblBlockAck);
    case QUALITY_OF_SERVICE_WRITE:
        return fieldName(ui->lblQualityOfService);
    default:
        return QString();
    }
}

QString WiFiWdg::regulatoryDomainFieldName() const
{
    return fieldName(ui->lblDomainControl);
}

QString WiFiWdg::securityTypeFieldName() const
{
    return fieldName(ui->lblSecurityType);
}

QString WiFiWdg::securityKeyFieldName() const
{
    return fieldName(ui->lblSecurityKey);
}

// Checks the fields and returns the captions of the wrong ones in checking order; an empty list
// means that none was found. There is no early exit, because each check also removes the mark of a
// field that has since been corrected.
QStringList WiFiWdg::markFieldsAtFault()
{
    QStringList names;
    auto check = [&names](QWidget* pField, const QLabel* pLabel, bool bAtFault)
    {
        markField(pField, bAtFault);
        if (bAtFault)
        {
            names.append(fieldName(pLabel));
        }
    };
    const QString sSsid = getSsid();
    // The module refuses an empty network name.
    check(ui->mylEdSsid, ui->lblNetworkNameSsid,
          sSsid.isEmpty() || !isSsidAcceptable() || BoardWifi::hasControlCharacter(sSsid));
    const QString sPassPhrase = getPassPhrase();
    // An empty key is accepted here, since it can mean that the module keeps its own. A key that
    // is not empty has to pass the validator and hold no control character.
    check(ui->mylEdPassPhrase, ui->lblSecurityKey,
          (!sPassPhrase.isEmpty() && !isPassPhraseAcceptable()) ||
              BoardWifi::hasControlCharacter(sPassPhrase));
    // The names go to the module only with the security types that use them.
    const bool bEap = isEapType(getSecurityType());
    check(ui->mylEdWifiDomainName, ui->lblDomainName,
          bEap && BoardWifi::hasControlCharacter(getWifiDomainName()));
    check(ui->mylEdWifiUsername, ui->lblUserName, bEap && BoardWifi::hasControlCharacter(getWifiUserName()));
    // No domain selected reads as 0 (undefined), which no module takes.
    const int iDomain = getRegulatoryDomain();
    // Relies on the domain values lying without gaps between the two named ends, so a new domain
    // outside them would be marked as wrong. An empty choice falls below the lower end.
    check(ui->cBxDomainControl, ui->lblDomainControl,
          iDomain < REGULATORY_DOMAIN_WORLDWIDE || iDomain > REGULATORY_DOMAIN_TELEC);
    return names;
}

// ---------------------------------------------------------------- warning line

void WiFiWdg::updateWarningMessage()
{
    // The line is built from scratch on each call, so an outdated warning needs no removal.
    // EAP/TLS with combined encryption gives three lines: names, certificate and encryption.
    QStringList lines;
    if (m_bCountryCodeWarning)
    {
        lines.append(tr("DCT_MOT_COUNTRY_DISABLE_WARNING"));
        // Each rebuild while the flag is set starts another five-second timer. The first to fire
        // drops the line, and later ones just build the remaining text again.
        QTimer::singleShot(5000, this, SLOT(hideCountryCodeWarning()));
    }
    // No type yet (the list is cleared while a read runs) warns of nothing.
    const int iType = getSecurityType();
    if (iType > 0)
    {
        if (isEapType(iType))
        {
            lines.append(tr("DCT_MOT_UNDEFINED_DOMAIN_OR_USERNAME"));
        }
        if (iType == 6)
        {
            lines.append(tr("DCT_MOT_WARNING_EAP_CERTIFICATE"));
        }
        if (m_bCombinedWpaEncryption)
        {
            lines.append(tr("DCT_MOT_AES_CCMP_WPA2_WARNING"));
        }
    }
    displayWarningMessage(lines.join("\n"), 0);
}

void WiFiWdg::hideCountryCodeWarning()
{
    // Cleared before the rebuild, which would otherwise add the line again and start a new timer.
    m_bCountryCodeWarning = false;
    updateWarningMessage();
}

// An empty text hides the label, so no blank row is left. A delay of 0 keeps the text until the
// next call; a positive one hides it through a timer bound to the label, which lapses if the label
// is destroyed first.
void WiFiWdg::displayWarningMessage(const QString& sText, int iHideDelayMs)
{
    ui->lblWarningMessage->setText(sText);
    ui->lblWarningMessage->setVisible(!sText.isEmpty());
    if (iHideDelayMs > 0)
    {
        QTimer::singleShot(iHideDelayMs, ui->lblWarningMessage, SLOT(hide()));
    }
}
