/*
 * Follows an entry from the first key to its end, judges the text, and reports or records the
 * result. An edit is judged and filtered at once; leaving the field, which Return on an accepted
 * text also does, emits sg_textEditedFinish, and checkUpdateUndoList then compares the text with
 * m_sOldValue and has a change recorded. m_sOldValue is the last value taken, whereas m_sSettled
 * is the text a dropped entry goes back to. updateBackgroundColor sets both the colour and
 * m_sInformation, which the focus hints fall back on. Code that fills the field sets the text
 * first and calls initOldValue after it.
 */
#include "myLineEdit.h"

#include "AllowedCharValidator.h"
#include "AlphaNumericValidator.h"
#include "CmdUndoMyWidget.h"
#include "TorqueValidator.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QRegExpValidator>
#include <QtDebug>

namespace
{
const char* const kWarning = "background-color: yellow";
const char* const kCritical = "background-color: red; color: white";
const char* const kGreen = "background-color: rgb(0, 255, 0)";

// -1.0 marks a bound as not set, and one such bound is enough to switch the pair off: a range of
// -1 to 5 counts as no range here.
bool pairSet(double a, double b)
{
    return a != -1.0 && b != -1.0;
}
} // namespace

myLineEdit::myLineEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, SIGNAL(sg_textEditedFinish(QString)), this, SLOT(checkUpdateUndoList(QString)));
    // This connection is resolved by name at run time: the application object must have a slot
    // onAppendUndo(CmdUndoBase*), or the link is not made.
    connect(this, SIGNAL(sg_addUndo(CmdUndoBase*)), QCoreApplication::instance(),
            SLOT(onAppendUndo(CmdUndoBase*)));
    // Slots run in the order they are connected, so the text is judged, then filtered, and
    // m_bEdited is set last. setText does not emit textEdited, so a text set by the program
    // neither runs the filter nor starts an entry.
    connect(this, SIGNAL(textEdited(QString)), this, SLOT(updateBackgroundColor(QString)));
    connect(this, SIGNAL(textEdited(QString)), this, SLOT(replaceText(QString)));
    connect(this, SIGNAL(returnPressed()), this, SLOT(lineEditReturnPressed()));
    connect(this, &QLineEdit::textEdited, this, [this] { m_bEdited = true; });
    // With this policy the built-in menu does not open; the field emits customContextMenuRequested
    // instead.
    setContextMenuPolicy(Qt::CustomContextMenu);
}

void myLineEdit::setTextAndUpdateBackground(const QString& text)
{
    setText(text);
    updateBackgroundColor(this->text());
}

// Compares with the caller's sShown, not with the text in the field, so the caller has to keep
// sShown up to date.
void myLineEdit::showAsStored(const QString& sStored, QString& sShown)
{
    if (sStored != sShown)
    {
        setTextAndUpdateBackground(sStored);
        sShown = sStored;
    }
}

void myLineEdit::setDoubleText(double value, int decimals, const QString& suffix)
{
    setTextAndUpdateBackground(QString::number(value, 'f', decimals) + suffix);
}

void myLineEdit::setIntText(int value, const QString& suffix)
{
    setTextAndUpdateBackground(QString::number(value) + suffix);
}

// Leaves m_sOldValue as it is and creates no undo command, yet reports the text through
// sg_newValueEntered like a finished entry.
void myLineEdit::setNewValue(const QString& text)
{
    setTextAndUpdateBackground(text);
    updateBackgroundColor(this->text());
    emit sg_newValueEntered(true, objectName());
}

void myLineEdit::restoreOldValue()
{
    setNewValue(m_sOldValue);
}

// The whole text has to be a number. After setDoubleText(1.5, 2, " s") the field holds "1.50 s",
// and this gives 0 with ok set to false.
double myLineEdit::getDoubleValue(bool* ok) const
{
    return text().toDouble(ok);
}

int myLineEdit::getIntValue(bool* ok) const
{
    return text().toInt(ok, 10);
}

// The new validator is set before the old one is released, so the field never points to a deleted
// one. Only a validator that is a child of this field is deleted; one with another parent stays
// with its owner.
void myLineEdit::installValidator(QValidator* validator)
{
    QValidator* previous = const_cast<QValidator*>(validator ? this->validator() : nullptr);
    setValidator(validator);
    if (previous && previous->parent() == this)
    {
        previous->deleteLater();
    }
}

// Drops the critical and warning limits, so it must be called before setCriticalLimits,
// setWarningLimits or setLimits, not after. iCheckKind picks the validator and later also the
// number of decimals in the hints. The limit mode from an earlier setLimits stays in force.
void myLineEdit::setRange(double dMin, double dMax, int iCheckKind)
{
    m_dRangeMin = dMin;
    m_dRangeMax = dMax;
    m_iCheckKind = iCheckKind;
    m_dLimitMin = m_dLimitMax = m_dWarningMin = m_dWarningMax = -1.0;
    QDoubleValidator* v = nullptr;
    switch (iCheckKind)
    {
    case 0:
        v = new TimeValidator(dMin, dMax, 3, this);
        break;
    case 1:
        v = new AngleValidator(dMin, dMax, 3, this);
        break;
    case 2:
        v = new TorqueValidator(dMin, dMax, 3, this);
        break;
    case 3:
        v = new CurrentValidator(dMin, dMax, 3, this);
        break;
    case 4:
        v = new SpeedValidator(dMin, dMax, 3, this);
        break;
    case 5:
        v = new TorqueRateValidator(dMin, dMax, this);
        break;
    case 6:
        v = new QDoubleValidator(dMin, dMax, 1, this);
        break;
    case 10:
        v = new QDoubleValidator(dMin, dMax, 2, this);
        break;
    case 11:
        v = new TorqueValidator(dMin, dMax, 2, this);
        break;
    default:
        v = new QDoubleValidator(dMin, dMax, 3, this);
        break;
    }
    // Standard notation refuses an exponent, so "1e3" is not taken for 1000.
    v->setNotation(QDoubleValidator::StandardNotation);
    installValidator(v);
    updateBackgroundColor(text());
}

void myLineEdit::setIntRange(int iMin, int iMax)
{
    m_iCheckKind = 8;
    m_dRangeMin = iMin;
    m_dRangeMax = iMax;
    m_dLimitMin = m_dLimitMax = m_dWarningMin = m_dWarningMax = -1.0;
    installValidator(new QIntValidator(iMin, iMax, this));
    updateBackgroundColor(text());
}

// Critical and warning limits exclude each other: setting one pair unsets the other.
void myLineEdit::setCriticalLimits(double dMin, double dMax)
{
    m_dLimitMin = dMin;
    m_dLimitMax = dMax;
    m_dWarningMin = m_dWarningMax = -1.0;
    updateBackgroundColor(text());
}

void myLineEdit::setWarningLimits(double dMin, double dMax)
{
    m_dWarningMin = dMin;
    m_dWarningMax = dMax;
    m_dLimitMin = m_dLimitMax = -1.0;
    updateBackgroundColor(text());
}

void myLineEdit::setLimits(double dMin, double dMax, int iMode, int iQuantity)
{
    // The mode is stored first because both setters below judge the text at once, and the
    // judgement depends on it. Mode 1 gives warning limits, any other mode critical ones.
    m_iLimitMode = iMode;
    m_iQuantity = iQuantity;
    if (iMode == 1)
    {
        setWarningLimits(dMin, dMax);
    }
    else
    {
        setCriticalLimits(dMin, dMax);
    }
}

// Does not judge the text again, so the colour stays until the next judgement. The validator and
// the limit mode stay too.
void myLineEdit::clearLimits()
{
    m_dRangeMin = m_dRangeMax = m_dLimitMin = m_dLimitMax = m_dWarningMin = m_dWarningMax = -1.0;
}

void myLineEdit::setAllowedCharacters(const QList<QChar>& chars, int iMinLength, int iMaxLength)
{
    // Only one of the two character lists is filled at a time, so replaceText applies a single
    // filter and focusInformation names the right rule.
    m_lForbiddenChars.clear();
    m_lAllowedChars = chars;
    installValidator(new AllowedCharValidator(chars, iMinLength, iMaxLength, this));
}

void myLineEdit::setForbiddenCharacters(const QList<QChar>& chars, int iMinLength, int iMaxLength)
{
    m_lAllowedChars.clear();
    m_lForbiddenChars = chars;
    installValidator(new ForbiddenCharValidator(chars, iMinLength, iMaxLength, this));
}

void myLineEdit::setForbiddenValues(const QStringList& values, int iMin, int iMax)
{
    m_lForbiddenValues = values;
    m_iValueMin = iMin;
    m_iValueMax = iMax;
    installValidator(new ForbiddenCommPortValidator(values, iMin, iMax, this));
    updateBackgroundColor(text());
}

void myLineEdit::setAlphaNumericValidator(bool bEmptyAllowed)
{
    installValidator(new AlphaNumericValidator(this, bEmptyAllowed));
}

void myLineEdit::setIPValidator()
{
    // Takes four numbers from 0 to 255 separated by dots. Leading zeros pass, as in "010", but 256
    // does not.
    installValidator(new QRegExpValidator(
        QRegExp(QStringLiteral(
                    "(([01]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])\\.){3}([01]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])"),
                Qt::CaseSensitive),
        this));
}

void myLineEdit::setNotEmptyValidator()
{
    // The lookahead refuses a text made only of white space: " a" is accepted, while "" and "  "
    // are not.
    installValidator(new QRegExpValidator(QRegExp(QStringLiteral("^(?!\\s*$).+")), this));
}

void myLineEdit::setDescription(const QString& sDescription)
{
    m_sDescription = sDescription;
}

void myLineEdit::setDescriptionValue(const QString& sValue, bool bOnlyOnValue)
{
    m_sDescriptionValue = sValue;
    m_bDescriptionOnValue = bOnlyOnValue;
}

// Decimals of the lower bound in the hints; getMaxDecimals gives those of the upper bound. The two
// can differ: for kind 0, the bounds 0.5 and 10 are shown as "0.500" and "10.00".
int myLineEdit::getMinDecimals() const
{
    switch (m_iCheckKind)
    {
    case 6:
        return 1;
    case 8:
        return 0;
    case 10:
    case 11:
        return 2;
    default:
        return 3;
    }
}

int myLineEdit::getMaxDecimals() const
{
    switch (m_iCheckKind)
    {
    case 5:
        return 4;
    case 6:
        return 1;
    case 8:
        return 0;
    default:
        return 2;
    }
}

// Lifts the colour switch for one call, because setColour does nothing while it is off. With
// colouring off, updateBackgroundColor leaves the forced colour alone.
void myLineEdit::forceBackgroundCritical()
{
    const bool enabled = m_bColorEnabled;
    m_bColorEnabled = true;
    setBackgroundCritical();
    m_bColorEnabled = enabled;
}

void myLineEdit::forceBackgroundOK()
{
    const bool enabled = m_bColorEnabled;
    m_bColorEnabled = true;
    setBackgroundOK();
    m_bColorEnabled = enabled;
}

// Makes the text shown the base for the next comparison. Needed after the program has set a text:
// m_sOldValue starts as "-1", so with "5" in the field and no call here, just leaving the field
// would record a change from "-1" to "5".
void myLineEdit::initOldValue()
{
    m_sOldValue = text();
    m_sSettled = text();
    m_bEdited = false;
    m_bEntered = false;
}

bool myLineEdit::textAccepted() const
{
    if (validator() == nullptr || (m_bEmptyTaken && text().isEmpty()))
    {
        return true;
    }
    // validate may change its arguments, so it gets a copy. Only Acceptable counts; an unfinished
    // text, which a validator calls Intermediate, is refused.
    QString copy = text();
    int pos = 0;
    return validator()->validate(copy, pos) == QValidator::Acceptable;
}

QString myLineEdit::revertEntry()
{
    // The rule is read before the text goes back, because judging the restored text overwrites
    // m_sInformation. Clearing m_bEdited keeps the end of the entry from counting the restored
    // text as the user's.
    const QString sRule = focusInformation();
    m_bEdited = false;
    setTextAndUpdateBackground(m_sSettled);
    return sRule;
}

void myLineEdit::setColour(const char* colour)
{
    if (m_bColorEnabled)
    {
        setStyleSheet(colour ? QStringLiteral("QLineEdit{\n%1;\n}").arg(QLatin1String(colour)) : QString());
    }
}

void myLineEdit::setBackgroundWarning()
{
    setColour(kWarning);
}

void myLineEdit::setBackgroundCritical()
{
    setColour(kCritical);
}

void myLineEdit::setBackgroundOK()
{
    setColour(nullptr);
}

void myLineEdit::setBackgroundGreen()
{
    setColour(kGreen);
}

// Either puts a space in place of each refused character or, with replacing turned off, goes back
// to m_sOldValue and warns. The texts set here do not emit textEdited, so the slot does not call
// itself.
void myLineEdit::replaceText(QString sNewText)
{
    const QString before = sNewText;
    if (!m_lForbiddenChars.isEmpty())
    {
        bool found = false;
        for (const QChar c : qAsConst(m_lForbiddenChars))
        {
            found = found || sNewText.contains(c);
        }
        if (found)
        {
            if (!m_bReplaceInvalidChars)
            {
                // The old text is back before the box opens, since the box takes the focus and the
                // focus-out handling then reads the text.
                setTextAndUpdateBackground(m_sOldValue);
                QMessageBox::warning(this, tr("DCT_MOT_INVALID_CHARACTERS"), tr("DCT_MOT_CAN_NOT_PASTE"),
                                     QMessageBox::Ok, QMessageBox::NoButton);
                return;
            }
            for (const QChar c : qAsConst(m_lForbiddenChars))
            {
                sNewText.replace(c, QLatin1Char(' '));
            }
            setTextAndUpdateBackground(sNewText);
        }
    }
    if (!m_lAllowedChars.isEmpty())
    {
        // Walks over the text as typed while sNewText is changed, so the spaces put in are not
        // tested themselves. With "a" and "b" allowed, "a1b1" becomes "a b ".
        for (int i = 0; i < before.length(); ++i)
        {
            const QChar c = before.at(i);
            if (m_lAllowedChars.contains(c))
            {
                continue;
            }
            if (!m_bReplaceInvalidChars)
            {
                setTextAndUpdateBackground(m_sOldValue);
                QMessageBox::warning(this, tr("DCT_MOT_INVALID_CHARACTERS"), tr("DCT_MOT_CAN_NOT_PASTE"),
                                     QMessageBox::Ok, QMessageBox::NoButton);
                return;
            }
            sNewText.replace(c, QLatin1Char(' '));
        }
        setTextAndUpdateBackground(sNewText);
    }
}

// Runs at the end of each entry, also when nothing was typed. A refused text is reported with
// false and leaves m_sOldValue alone.
void myLineEdit::checkUpdateUndoList(QString sNewValue)
{
    const bool bEdited = m_bEdited;
    // Cleared before the validator is asked, so a refused text ends the entry as well.
    m_bEdited = false;
    // The validator may alter this copy, and it is the copy that is compared and recorded.
    QString copy = sNewValue;
    if (validator())
    {
        int pos = 0;
        if (validator()->validate(copy, pos) != QValidator::Acceptable)
        {
            emit sg_newValueEntered(false, objectName());
            return;
        }
    }
    if (bEdited)
    {
        m_bEntered = true;
    }
    if (copy != m_sOldValue)
    {
        updateUndoListValue(copy);
    }
    else if (bEdited)
    {
        // The user typed the value shown: nothing to undo in the field, but the value
        // is the user's, which the page takes.
        emit sg_newValueEntered(true, objectName());
    }
}

// Each command starts where the last one ended: entries "12" and "15" after "10" give 10 to 12 and
// 12 to 15. For that, the command must get m_sOldValue before it is replaced. With undo off, the
// old value still moves on and the entry is still reported.
void myLineEdit::updateUndoListValue(QString sNewValue)
{
    if (m_bUndoEnabled)
    {
        auto* command = new CmdMyLineEdit(this, nullptr);
        command->setValues(m_sOldValue, sNewValue);
        // The command is not deleted here; whoever receives the signal takes it over.
        emit sg_addUndo(command);
    }
    m_sOldValue = sNewValue;
    emit sg_newValueEntered(true, objectName());
}

bool myLineEdit::criticalLimitsSet() const
{
    return pairSet(m_dLimitMin, m_dLimitMax);
}

bool myLineEdit::warningLimitsSet() const
{
    return pairSet(m_dWarningMin, m_dWarningMax);
}

bool myLineEdit::rangeSet() const
{
    return pairSet(m_dRangeMin, m_dRangeMax);
}

void myLineEdit::setUnitLabel(const QLabel* pLabel)
{
    m_pUnitLabel = pLabel;
}

QString myLineEdit::upperBound(const QString& sNumber) const
{
    // The label is read on each call, so a changed unit shows in the next hint. If the label has
    // been deleted, the pointer is null and the bound stands without a unit.
    const QString sUnit = m_pUnitLabel.isNull() ? QString() : m_pUnitLabel->text().trimmed();
    return sUnit.isEmpty() ? sNumber : sNumber + QLatin1Char(' ') + sUnit;
}

QString myLineEdit::mustText(double dMin, double dMax) const
{
    return tr("DCT_MOT_INFORMATION") + " : " +
           tr("DCT_MOT_MUST_BE_GREATER_OR_EQUAL_AND_MUST_BE_LESS_OR_EQUAL")
               .arg(QString::number(dMin, 'f', getMinDecimals()),
                    upperBound(QString::number(dMax, 'f', getMaxDecimals())));
}

QString myLineEdit::shouldText(double dMin, double dMax) const
{
    return tr("DCT_MOT_INFORMATION") + " : " +
           tr("DCT_MOT_SHOULD_BE_GREATER_OR_EQUAL_AND_SHOULD_BE_LESS_OR_EQUAL")
               .arg(QString::number(dMin, 'f', getMinDecimals()),
                    upperBound(QString::number(dMax, 'f', getMaxDecimals())));
}

// Judges text(), not the argument. With colouring off nothing changes, not even m_sInformation,
// and no signal is sent.
void myLineEdit::updateBackgroundColor(QString)
{
    if (!m_bColorEnabled)
    {
        return;
    }
    m_sInformation = QStringLiteral("");
    if (!isEnabled())
    {
        return;
    }
    setBackgroundOK();
    if (m_bEmptyShownOk && text().isEmpty())
    {
        emit sg_isOk(true);
        return;
    }
    // An accepted text also gets the bounds as its information, so the hint on focus can tell the
    // user what may be entered. Critical limits take precedence over the range.
    if (criticalLimitsSet())
    {
        m_sInformation = mustText(m_dLimitMin, m_dLimitMax);
    }
    else if (rangeSet())
    {
        m_sInformation = mustText(m_dRangeMin, m_dRangeMax);
    }
    // Sent before the checks: a text the validator refuses below gives true and then false, so a
    // receiver has to go by the last signal.
    emit sg_isOk(true);
    // A text that is not a number, the empty one included, reads as 0 in the comparisons below.
    const double v = text().toDouble();

    // Without a limit mode the validator decides first, then the warning limits. With a range of 0
    // to 100 and warning limits of 10 to 90, 95 is yellow and 101 is red.
    if (m_iLimitMode == -1)
    {
        if (!hasAcceptableInput())
        {
            setBackgroundCritical();
            emit sg_isOk(false);
            if (rangeSet())
            {
                m_sInformation = mustText(m_dRangeMin, m_dRangeMax);
            }
        }
        else if (warningLimitsSet() && (v < m_dWarningMin || v > m_dWarningMax))
        {
            setBackgroundWarning();
            m_sInformation = shouldText(m_dWarningMin, m_dWarningMax);
        }
        return;
    }

    if (!warningLimitsSet())
    {
        if (!criticalLimitsSet())
        {
            return;
        }
        // Both limits belong to the allowed span. Equal limits get a warning in mode 2 even when
        // the value meets them: with 5 and 5, "5" turns yellow and "6" red.
        if (m_dLimitMin <= v && v <= m_dLimitMax)
        {
            if (v == m_dLimitMin && v == m_dLimitMax && m_iLimitMode == 2 && m_bFlagEqualLimits)
            {
                setBackgroundWarning();
                m_sInformation = tr("DCT_MOT_PLEASE_FIX_WRONG_VALUES");
            }
            return;
        }
        setBackgroundCritical();
        m_sInformation = mustText(m_dLimitMin, m_dLimitMax);
        return;
    }

    // Needs the range as well as the warning limits. With a range of 0 to 100 and warning limits
    // of 10 to 90, 5 is yellow, 50 has no colour and 120 is red. Warning limits the wrong way
    // round, 90 to 10, make 50 yellow with the request to fix the values.
    if ((m_dRangeMin <= v && v < m_dWarningMin) || (m_dWarningMax < v && v <= m_dRangeMax))
    {
        setBackgroundWarning();
        if (m_dWarningMin > m_dWarningMax)
        {
            m_sInformation = tr("DCT_MOT_PLEASE_FIX_WRONG_VALUES");
        }
        else if (m_iQuantity == 21)
        {
            m_sInformation = tr("DCT_MOT_CHECK_TOOL_TORQUE_RANGE");
        }
        else
        {
            m_sInformation = shouldText(m_dWarningMin, m_dWarningMax);
        }
    }
    else if (m_dRangeMin <= v && v <= m_dRangeMax)
    {
        return;
    }
    else if (m_dRangeMin > m_dRangeMax)
    {
        setBackgroundWarning();
        m_sInformation = tr("DCT_MOT_PLEASE_FIX_WRONG_VALUES");
    }
    else
    {
        setBackgroundCritical();
        m_sInformation = mustText(m_dRangeMin, m_dRangeMax);
    }
}

void myLineEdit::lineEditReturnPressed()
{
    // Losing the focus is what ends the entry: focusOutEvent does the reporting. QLineEdit emits
    // returnPressed only for an acceptable text, so Return on a refused one does not get here.
    clearFocus();
}

QString myLineEdit::focusInformation() const
{
    const QString info = tr("DCT_MOT_INFORMATION") + " : ";
    const QValidator* v = validator();
    // qobject_cast also matches derived classes, so the validator with the minimum size is tested
    // before the general one.
    if (auto* minimum = qobject_cast<const AlphaNumericMinimumValidator*>(v))
    {
        return info + tr("DCT_MOT_ONLY_ALPHANUMERIC_CHARACTERS_ACCEPTED") + " " +
               tr("DCT_MOT_MINIMUM_SIZE").arg(minimum->getMinimumSize());
    }
    if (qobject_cast<const AlphaNumericValidator*>(v))
    {
        return info + tr("DCT_MOT_ONLY_ALPHANUMERIC_CHARACTERS_ACCEPTED");
    }
    if (auto* wifi = qobject_cast<const WifiValidator*>(v))
    {
        return tr("DCT_MOT_MUST_BE_GREATER_OR_EQUAL_AND_MUST_BE_LESS_OR_EQUAL")
            .arg(wifi->getMinLength())
            .arg(wifi->getMaxLength());
    }
    if (!m_lAllowedChars.isEmpty())
    {
        QString chars;
        for (const QChar c : m_lAllowedChars)
        {
            chars += c;
        }
        return tr("DCT_MOT_ALLOWED_CHARACTERS") + " " + chars;
    }
    if (!m_lForbiddenChars.isEmpty())
    {
        QStringList chars;
        for (const QChar c : m_lForbiddenChars)
        {
            chars << QString(c);
        }
        return info + tr("DCT_MOT_FOLLOWING_CHARACTERS_PROHIBITED") + " " + chars.join(QLatin1Char(' '));
    }
    if (!m_lForbiddenValues.isEmpty())
    {
        return tr("DCT_MOT_FOLLOWING_VALUES_PROHIBITED") + " " +
               m_lForbiddenValues.join(QStringLiteral(", ")) + ".\n" +
               tr("DCT_MOT_MUST_BE_GREATER_OR_EQUAL_AND_MUST_BE_LESS_OR_EQUAL")
                   .arg(QString::number(m_iValueMin), QString::number(m_iValueMax, 'f', 2));
    }
    // Holds the result of the last updateBackgroundColor, so the text has to be judged before this
    // is read.
    return m_sInformation;
}

void myLineEdit::focusInEvent(QFocusEvent* event)
{
    // During an entry under way, the text from before the typing must not be overwritten.
    if (!m_bEdited)
    {
        m_sSettled = text();
    }
    qDebug() << "myLineEdit::focusInEvent() : objectName =" << objectName();
    emit sg_LineEditFocusIn(objectName());
    showFocusInformation();
    QLineEdit::focusInEvent(event);
}

void myLineEdit::showFocusInformation()
{
    updateBackgroundColor(text());
    const bool description =
        !m_sDescription.isEmpty() && (!m_bDescriptionOnValue || text() == m_sDescriptionValue);
    const QString message = description ? m_sDescription : focusInformation();
    if (m_bInfoEnabled && !message.isEmpty())
    {
        emit sg_DisplayInfo(message, 1);
    }
}

void myLineEdit::focusOutEvent(QFocusEvent* event)
{
    // A refused text is gone before anyone hears of the entry's end.
    const bool bRefused = m_bRevertRefused && m_bEdited && !textAccepted();
    const QString sRule = bRefused ? revertEntry() : QString();
    emit sg_LineEditFocusOut(objectName(), text(), this);
    updateBackgroundColor(text());
    emit sg_LineEditFocusOut(objectName());
    emit sg_HideInfo();
    // Leads to checkUpdateUndoList, which clears m_bEdited; that is why bRefused is worked out at
    // the top.
    emit sg_textEditedFinish(text());
    QLineEdit::focusOutEvent(event);
    // Comes after sg_HideInfo, which would otherwise take the rule away again.
    if (bRefused && m_bInfoEnabled && !sRule.isEmpty())
    {
        emit sg_DisplayInfo(sRule, 1);
    }
}

void myLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (!m_bEdited)
    {
        // The text before the first key of an entry.
        m_sSettled = text();
    }
    const bool bReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (m_bRevertRefused && m_bEdited && event->key() == Qt::Key_Escape)
    {
        // Accepting the event keeps Escape from reaching the parent, where it would close a
        // dialog. With no entry under way, Escape takes the normal path.
        revertEntry();
        event->accept();
        return;
    }
    if (m_bRevertRefused && m_bEdited && bReturn && !textAccepted())
    {
        // Return ends the entry as for a text taken: the field is left.
        const QString sRule = revertEntry();
        // Runs on the restored text. revertEntry has cleared m_bEdited, so focusOutEvent sees no
        // refusal and does not show the rule; it is shown below, once the focus-out signals are
        // through.
        QLineEdit::keyPressEvent(event);
        if (m_bInfoEnabled && !sRule.isEmpty())
        {
            emit sg_DisplayInfo(sRule, 1);
        }
        return;
    }
    QLineEdit::keyPressEvent(event);
    if (bReturn)
    {
        // Return ended the entry on a text taken: a later Escape goes back to it.
        m_sSettled = text();
    }
}

void myLineEdit::dragEnterEvent(QDragEnterEvent* event)
{
    // Ignoring the enter event refuses the drag, so no text is dropped into the field.
    event->ignore();
}

void myLineEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
    {
        if (isEnabled())
        {
            updateBackgroundColor(text());
        }
        else
        {
            // The colour is removed here because updateBackgroundColor returns for a disabled
            // field without touching it.
            setBackgroundOK();
        }
    }
    // What the field shows while it has the focus is given again in the new language; the
    // page has already set its description and translated the unit label beside it.
    if (event->type() == QEvent::LanguageChange && hasFocus())
    {
        showFocusInformation();
    }
    QLineEdit::changeEvent(event);
}
