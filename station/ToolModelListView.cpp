#include "ToolModelListView.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

ToolModelListView::ToolModelListView(const QStringList& entries, QWidget* parent) : QDialog(parent)
{
    if (objectName().isEmpty())
    {
        setObjectName("ToolModelListView");
    }
    resize(209, 292);
    setWindowTitle(tr("DCT_MOT_SELECTION"));
    QGridLayout* gridLayout = new QGridLayout(this);
    gridLayout->setObjectName("gridLayout");
    lb_ToolType = new QLabel(tr("DCT_MOT_TOOL_TYPE"), this);
    lb_ToolType->setObjectName("lb_ToolType");
    lb_ToolType->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(lb_ToolType, 0, 0);
    listWidget = new QListWidget(this);
    listWidget->setObjectName("listWidget");
    QFont font("MS Shell Dlg 2", 8);
    font.setBold(true);
    font.setWeight(75);
    listWidget->setFont(font);
    gridLayout->addWidget(listWidget, 1, 0);
    QHBoxLayout* horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName("horizontalLayout_2");
    pBtn_cancel = new QPushButton(tr("Cancel"), this);
    pBtn_cancel->setObjectName("pBtn_cancel");
    pBtn_ok = new QPushButton(tr("OK"), this);
    pBtn_ok->setObjectName("pBtn_ok");
    horizontalLayout_2->addWidget(pBtn_cancel);
    horizontalLayout_2->addWidget(pBtn_ok);
    gridLayout->addLayout(horizontalLayout_2, 2, 0);

    listWidget->addItems(entries);
    pBtn_ok->setEnabled(false);
    connect(pBtn_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(pBtn_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(listWidget, &QListWidget::itemClicked, this, &ToolModelListView::enableValid);
    connect(listWidget, &QListWidget::itemDoubleClicked, this, &ToolModelListView::validItem);
}

QString ToolModelListView::selectedItemText() const
{
    const QListWidgetItem* pItem = listWidget->currentItem();
    return pItem != nullptr ? pItem->text() : QString();
}

void ToolModelListView::enableValid(QListWidgetItem*)
{
    pBtn_ok->setEnabled(true);
}

void ToolModelListView::validItem(QListWidgetItem*)
{
    accept();
}
