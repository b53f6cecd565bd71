#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// A modal choice of one tool type among the texts its owner gives. OK is offered once
// an entry was clicked; a double click confirms at once.
class ToolModelListView : public QDialog
{
    Q_OBJECT
public:
    explicit ToolModelListView(const QStringList& entries, QWidget* parent = nullptr);

    // The text of the list's current entry, empty when there is none.
    QString selectedItemText() const;

public slots:
    void enableValid(QListWidgetItem* pItem);
    void validItem(QListWidgetItem* pItem);

private:
    QLabel* lb_ToolType;
    QListWidget* listWidget;
    QPushButton* pBtn_cancel;
    QPushButton* pBtn_ok;
};
