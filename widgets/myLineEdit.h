#pragma once

#include <QChar>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QStringList>

class QLabel;

class CmdUndoBase;

// Line edit of the pages: records each finished change as an undo command, judges its
// text against its validator and limits (background colour and information text), and
// filters characters. GUI thread only.
class myLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit myLineEdit(QWidget* parent = nullptr);

    void setTextAndUpdateBackground(const QString& text);
    // Shows `sStored` where the field shows another text for the same number ("058" for
    // 58); `sShown` then holds it too.
    void showAsStored(const QString& sStored, QString& sShown);
    void setDoubleText(double value, int decimals, const QString& suffix = QString());
    void setIntText(int value, const QString& suffix = QString());
    void setNewValue(const QString& text);
    void restoreOldValue();
    double getDoubleValue(bool* ok = nullptr) const;
    int getIntValue(bool* ok = nullptr) const;

    void setRange(double dMin, double dMax, int iCheckKind);
    void setIntRange(int iMin, int iMax);
    // The unit label beside the field: the range hints give its text after the bounds.
    void setUnitLabel(const QLabel* pLabel);
    void setCriticalLimits(double dMin, double dMax);
    void setWarningLimits(double dMin, double dMax);
    void setLimits(double dMin, double dMax, int iMode, int iQuantity);
    void clearLimits();
    void setAllowedCharacters(const QList<QChar>& chars, int iMinLength, int iMaxLength);
    void setForbiddenCharacters(const QList<QChar>& chars, int iMinLength, int iMaxLength);
    void setForbiddenValues(const QStringList& values, int iMin, int iMax);
    void setAlphaNumericValidator(bool bEmptyAllowed);
    void setIPValidator();
    void setNotEmptyValidator();
    void setDescription(const QString& sDescription);
    void setDescriptionValue(const QString& sValue, bool bOnlyOnValue);
    void setUndoEnabled(bool bEnabled) { m_bUndoEnabled = bEnabled; }
    void setColorEnabled(bool bEnabled) { m_bColorEnabled = bEnabled; }
    // True: an empty text shows no fault (it stands for a value kept elsewhere).
    void setEmptyShownOk(bool bOk)
    {
        if (bOk != m_bEmptyShownOk)
        {
            m_bEmptyShownOk = bOk;
            updateBackgroundColor(text());
        }
    }
    void setInfoEnabled(bool bEnabled) { m_bInfoEnabled = bEnabled; }
    void setCheckKind(int iCheckKind) { m_iCheckKind = iCheckKind; }
    // False: a typed or pasted text with a refused character is rejected, not altered.
    void setReplaceForbiddenOnPaste(bool bReplace) { m_bReplaceInvalidChars = bReplace; }
    // True: an entry that ends (Return or Enter, leaving the field) on a text the
    // validator refuses, or that the user drops with Escape, shows the text from before
    // the typing again, and a refused one says the field's rule: for a field whose
    // owner keeps only accepted values.
    // bEmptyTaken: an erased text is a value of the field (left out, say) however the
    // validator judges it.
    void setRevertRefused(bool bRevert, bool bEmptyTaken = false)
    {
        m_bRevertRefused = bRevert;
        m_bEmptyTaken = bEmptyTaken;
    }
    int getMinDecimals() const;
    int getMaxDecimals() const;
    void forceBackgroundCritical();
    void forceBackgroundOK();

    // A secret field (a pass phrase, a key) keeps its value out of command texts.
    void setSecret(bool bSecret) { m_bSecret = bSecret; }
    bool isSecret() const { return m_bSecret; }
    const QString& information() const { return m_sInformation; }
    const QString& oldValue() const { return m_sOldValue; }
    // The user finished an entry since the last initOldValue: the text shown is the
    // user's value, even when it equals the text the field showed before.
    bool isEntered() const { return m_bEntered; }

signals:
    void sg_LineEditFocusOut(QString sObjectName, QString sText, myLineEdit* pMyLineEdit = nullptr);
    void sg_LineEditFocusOut(QString sObjectName);
    void sg_LineEditFocusIn(QString sObjectName);
    void sg_DisplayInfo(QString sMsg, int iDisplayInfoType);
    void sg_HideInfo();
    void sg_textEditedFinish(QString);
    void sg_newValueEntered(bool bOk, QString sObjectName);
    void sg_isOk(bool bOk);
    void sg_addUndo(CmdUndoBase*);

public slots:
    void initOldValue();
    void setBackgroundWarning();
    void setBackgroundCritical();
    void setBackgroundOK();
    void setBackgroundGreen();
    void replaceText(QString sNewText);

private slots:
    void checkUpdateUndoList(QString sNewValue);
    void updateUndoListValue(QString sNewValue);
    void updateBackgroundColor(QString sNewText);
    void lineEditReturnPressed();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool criticalLimitsSet() const;
    bool warningLimitsSet() const;
    bool rangeSet() const;
    QString mustText(double dMin, double dMax) const;
    // A bound of a range hint, with the unit beside the field after the upper one.
    QString upperBound(const QString& sNumber) const;
    QString shouldText(double dMin, double dMax) const;
    QString focusInformation() const;
    // Judges the text, then shows the description or the field's rule.
    void showFocusInformation();
    void setColour(const char* colour);
    void installValidator(QValidator* validator);
    bool textAccepted() const;
    // Shows the text from before the typing again; gives the rule the text broke.
    QString revertEntry();

    double m_dRangeMax = -1.0;
    QPointer<const QLabel> m_pUnitLabel;
    double m_dRangeMin = -1.0;
    double m_dLimitMax = -1.0;
    double m_dLimitMin = -1.0;
    double m_dWarningMin = -1.0;
    double m_dWarningMax = -1.0;
    QList<QChar> m_lAllowedChars;
    QList<QChar> m_lForbiddenChars;
    QStringList m_lForbiddenValues;
    int m_iValueMin = 0;
    int m_iValueMax = 0;
    QString m_sOldValue = QStringLiteral("-1");
    QString m_sInformation = QStringLiteral("");
    QString m_sDescription;
    int m_iCheckKind = 12;
    int m_iLimitMode = -1;
    int m_iQuantity = -1;
    bool m_bUndoEnabled = true;
    bool m_bColorEnabled = true;
    bool m_bEmptyShownOk = false;
    bool m_bInfoEnabled = true;
    bool m_bReplaceInvalidChars = true;
    QString m_sDescriptionValue;
    bool m_bDescriptionOnValue = false;
    bool m_bFlagEqualLimits = true;
    bool m_bSecret = false;
    // Text typed or pasted since the last finished entry.
    bool m_bEdited = false;
    bool m_bRevertRefused = false;
    bool m_bEmptyTaken = false;
    // The text before the typing of the entry under way.
    QString m_sSettled;
    bool m_bEntered = false;
};
