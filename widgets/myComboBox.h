#pragma once

#include <QComboBox>

class CmdUndoBase;

// Combo box of the pages: records each user change of the current item as an undo
// command and can mark items as disabled (red). Tells a choice of the user apart from an
// item set by the program (isEntered, sg_choiceKept). GUI thread only.
class myComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit myComboBox(QWidget* parent = nullptr);

    int getOldIndex() const { return m_iOldIndex; }
    bool isItemDisabled(int index) const;
    bool isCurrentItemDisabled() const { return isItemDisabled(currentIndex()); }
    void disableItem(int index);
    void enableItem(int index);
    void setItemBackgroundRed(int index);
    void setItemBackgroundWhite(int index);
    void setItemEnabled(int index, bool enabled);
    void disableAllItems();
    void resetBackground();
    void setBackgroundDisabledItem();
    void setBlackText(bool bBlackText) { m_bBlackText = bBlackText; }
    // The user chose an item since the last initOldValue: the item shown is the user's
    // choice, even when it is the one the box showed before.
    bool isEntered() const { return m_bEntered; }

    void showPopup() override;
    void hidePopup() override;

signals:
    void sg_addUndo(CmdUndoBase*);
    // The user chose the item the box showed: no current index change tells it.
    void sg_choiceKept(int iIndex);

public slots:
    void initOldValue();
    void updateBackgroundColor(int iIndex);

private slots:
    void updateUndoList(int iNewValue);
    void onStopUserAction();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_iOldIndex = -1;
    bool m_bUserAction = false;
    bool m_bBlackText = true;
    bool m_bEntered = false;
    // The current item changed since the user's last choice.
    bool m_bChangedSinceChoice = false;
};

// Text of a 128-bit value as 32 lower-case hexadecimal digits, high half first.
QString formatUInt128Hex(quint64 high, quint64 low);
// Reads the first 16 characters as the high half and the last 16 as the low half.
void parseUInt128Hex(QString text, quint64* high, quint64* low);
