#pragma once

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

class myComboBox;
class myLabelDisplayInfo;

namespace Ui
{
// The widgets of the transfer strip: progress and outcome row, message line, and the
// port and button row.
class TransferWidget
{
public:
    void setupUi(QWidget* page);
    // Texts and the two style-sheet properties, again after a language change.
    void retranslateUi(QWidget* page);

    QVBoxLayout* verticalLayout_2 = nullptr;
    QFrame* frameContainer = nullptr;
    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* toolBtnLayout_1 = nullptr;
    QProgressBar* transferProgress = nullptr;
    myLabelDisplayInfo* lblTransferDone = nullptr;
    myLabelDisplayInfo* lblTransferFailed = nullptr;
    myLabelDisplayInfo* lblWrongTool = nullptr;
    myLabelDisplayInfo* lblTransferMessage = nullptr;
    QHBoxLayout* toolBtnLayout = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QLabel* lblCommunicatioPort = nullptr;
    myComboBox* cboCOMPort = nullptr;
    QToolButton* pBtnRead = nullptr;
    QToolButton* pBtnWrite = nullptr;
};
} // namespace Ui
