#pragma once

#include <QLabel>
#include <QString>

class QEvent;

// A line next to a field that cannot show the value stored for it (outside its range,
// not among its choices, a date it replaces): it gives the stored value, which a save
// and a Write keep until the user enters another, or, for a field that shows the value a
// Write sends in its place, the stored value and why. Shown whenever the field shows
// another value than the stored one, the field on or off (a greyed field is still read);
// hidden with the field itself. In a grid or a form the field keeps its place whether the note shows or not,
// and a unit label after the field stays beside it. GUI thread only.
class StoredValueNote : public QLabel
{
    Q_OBJECT
public:
    // Placed right after the field in the layout that holds it (the field and the note
    // share the field's cell of a grid); named after the field with "StoredNote".
    explicit StoredValueNote(QWidget* pField);

    // bDiffers: the field shows another value than the stored one, given as sStored.
    void setStored(bool bDiffers, const QString& sStored = QString());
    // bDiffers: the field shows the value a Write sends in place of the stored one, sStored,
    // for the reason sWhy (a sentence).
    void setReplaced(bool bDiffers, const QString& sStored, const QString& sWhy);
    bool differs() const { return m_bDiffers; }
    QString storedText() const { return m_sStored; }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private:
    void refresh();
    // The note's width is the pair's share, kept while it is hidden.
    void keepsItsPlace();

    QWidget* m_pField;
    bool m_bDiffers = false;
    bool m_bKeepsPlace = false;
    QString m_sStored;
    // Why a Write sends another value; empty for a stored value the Write keeps.
    QString m_sWhy;
};
