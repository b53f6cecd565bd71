/*
 * Builds the transfer strip in code as one frame with three grid rows, then fills in its texts.
 * setupUi creates the widgets from the outside in and calls retranslateUi last. retranslateUi goes
 * through the pointers that setupUi filled, so it can't run before setupUi. The widgets are
 * parented to the page or the frame and the layouts end up inside one another, so Qt deletes them
 * with the page and this class deletes nothing.
 */
#include "TransferWidgetForm.h"

#include "myComboBox.h"
#include "myLabelDisplayInfo.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>

namespace
{
// Given as the maximum width where only the height is to be capped. It equals Qt's default maximum
// size, so the width stays free.
const int kUnlimited = 16777215;

// Translations are looked up under this context name, so it has to match the one in the
// translation files. A text without a translation comes back unchanged, and a key such as
// DCT_MOT_ERROR would then show on screen.
QString trPage(const char* sText)
{
    return QCoreApplication::translate("TransferWidget", sText);
}

// Makes a complete policy, so setting it also replaces flags of the widget's own policy, such as
// height-for-width. With a horizontal stretch of 0, a widget claims no spare width by factor,
// which leaves that width to the Expanding spacer of the button row.
QSizePolicy policy(QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical)
{
    QSizePolicy sizePolicy(horizontal, vertical);
    sizePolicy.setHorizontalStretch(0);
    sizePolicy.setVerticalStretch(1);
    return sizePolicy;
}

myLabelDisplayInfo* iconLabel(QWidget* parent, const char* sName, const char* sPixmap)
{
    auto* label = new myLabelDisplayInfo(parent);
    label->setObjectName(sName);
    label->setFixedSize(18, 18);
    label->setPixmap(QPixmap(sPixmap));
    // The pixmap is stretched to the 18 by 18 label whatever its own size, without keeping its
    // proportions, so the icons should be square.
    label->setScaledContents(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QToolButton* transferButton(QWidget* parent, const char* sName, const char* sIcon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(sName);
    // No cap on the height: the icon and the label under it take more than 60 px.
    button->setSizePolicy(policy(QSizePolicy::Minimum, QSizePolicy::Minimum));
    button->setMinimumSize(130, 40);
    button->setIcon(QIcon(sIcon));
    // This is an upper bound: a larger icon is scaled down to fit, a smaller one is not enlarged.
    button->setIconSize(QSize(100, 40));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return button;
}
} // namespace

namespace Ui
{
void TransferWidget::setupUi(QWidget* page)
{
    // A name that the owner already gave stays, so that lookups and style-sheet selectors using it
    // still match.
    if (page->objectName().isEmpty())
    {
        page->setObjectName("TransferWidget");
    }
    page->resize(1092, 115);
    // No height cap: a long message wraps onto more lines, which the strip makes room for.

    verticalLayout_2 = new QVBoxLayout(page);
    verticalLayout_2->setObjectName("verticalLayout_2");
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    // Ties the page's minimum size to what the layout needs, so the page can't be squeezed below
    // its content.
    verticalLayout_2->setSizeConstraint(QLayout::SetMinimumSize);

    frameContainer = new QFrame(page);
    frameContainer->setObjectName("frameContainer");
    frameContainer->setFrameShape(QFrame::StyledPanel);
    frameContainer->setFrameShadow(QFrame::Raised);
    verticalLayout_2->addWidget(frameContainer);

    gridLayout = new QGridLayout(frameContainer);
    gridLayout->setObjectName("gridLayout");
    gridLayout->setVerticalSpacing(0);
    int left = 0;
    int right = 0;
    // Only the top and bottom margins go to 0; left and right keep the values the style gave. Qt
    // accepts null for the sides that are not wanted.
    gridLayout->getContentsMargins(&left, nullptr, &right, nullptr);
    gridLayout->setContentsMargins(left, 0, right, 0);

    // Created without a parent because addLayout hands it to the grid below. Its widgets are
    // children of the frame, not of the layout.
    toolBtnLayout_1 = new QHBoxLayout();
    toolBtnLayout_1->setObjectName("toolBtnLayout_1");
    transferProgress = new QProgressBar(frameContainer);
    transferProgress->setObjectName("transferProgress");
    transferProgress->setMaximumSize(kUnlimited, 20);
    // A starting value only: with the default range of 0 to 100 the bar shows 24 % until another
    // value is set.
    transferProgress->setValue(24);
    toolBtnLayout_1->addWidget(transferProgress);
    lblTransferDone = iconLabel(frameContainer, "lblTransferDone", ":/img/icones/ok.png");
    toolBtnLayout_1->addWidget(lblTransferDone);
    lblTransferFailed = iconLabel(frameContainer, "lblTransferFailed", ":/img/icones/erroricon.png");
    toolBtnLayout_1->addWidget(lblTransferFailed);
    lblWrongTool = new myLabelDisplayInfo(frameContainer);
    lblWrongTool->setObjectName("lblWrongTool");
    // A long text takes more lines, not more width: the window keeps its size.
    lblWrongTool->setMinimumHeight(18);
    lblWrongTool->setWordWrap(true);
    lblWrongTool->setAlignment(Qt::AlignCenter);
    toolBtnLayout_1->addWidget(lblWrongTool);
    gridLayout->addLayout(toolBtnLayout_1, 0, 0, 1, 1);

    lblTransferMessage = new myLabelDisplayInfo(frameContainer);
    lblTransferMessage->setObjectName("lblTransferMessage");
    // Keeps the line at 18 px even when the message is empty, so the row below doesn't move up.
    lblTransferMessage->setMinimumHeight(18);
    lblTransferMessage->setWordWrap(true);
    lblTransferMessage->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(lblTransferMessage, 1, 0, 1, 1);

    toolBtnLayout = new QHBoxLayout();
    toolBtnLayout->setObjectName("toolBtnLayout");
    toolBtnLayout->setSpacing(15);
    // Takes the spare width, which pushes the port choice and the buttons to the right. It is no
    // widget and has no parent; the layout owns it once it is added.
    horizontalSpacer = new QSpacerItem(13, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    toolBtnLayout->addItem(horizontalSpacer);
    lblCommunicatioPort = new QLabel(frameContainer);
    lblCommunicatioPort->setObjectName("lblCommunicatioPort");
    lblCommunicatioPort->setSizePolicy(policy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    lblCommunicatioPort->setMaximumSize(kUnlimited, 20);
    toolBtnLayout->addWidget(lblCommunicatioPort);
    cboCOMPort = new myComboBox(frameContainer);
    cboCOMPort->setObjectName("cboCOMPort");
    cboCOMPort->setSizePolicy(policy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    cboCOMPort->setMinimumSize(100, 0);
    cboCOMPort->setMaximumSize(kUnlimited, 25);
    toolBtnLayout->addWidget(cboCOMPort);
    pBtnRead = transferButton(frameContainer, "pBtnRead", ":/img/icones/Telechargement-vers-pc_v2.png");
    toolBtnLayout->addWidget(pBtnRead);
    pBtnWrite = transferButton(frameContainer, "pBtnWrite", ":/img/icones/Telechargement-vers-outil_v2.png");
    pBtnWrite->setAutoRepeatInterval(0);
    toolBtnLayout->addWidget(pBtnWrite);
    gridLayout->addLayout(toolBtnLayout, 2, 0, 1, 1);

    // Has to stay last, since it uses widgets of all three rows and their pointers are null until
    // created.
    retranslateUi(page);
}

void TransferWidget::retranslateUi(QWidget* page)
{
    page->setWindowTitle(trPage("Form"));
    // The property value passes through the translation too, so translating this word would change
    // what a style sheet has to match. Qt doesn't apply a style sheet again by itself when a
    // property changes; the widget must be repolished.
    frameContainer->setProperty("frameType", trPage("Window"));
    lblTransferDone->setText(QString());
    lblTransferFailed->setText(QString());
    lblWrongTool->setText(trPage("DCT_MOT_ERROR"));
    lblWrongTool->setProperty("lblType", trPage("InfoFailedLabelText"));
    // A later call puts this text back over the message then on show, and does the same to
    // lblWrongTool, so the current texts have to be set again afterwards.
    lblTransferMessage->setText(trPage("TextLabel"));
    lblCommunicatioPort->setText(trPage("DCT_MOT_COMMUNICATION_PORT"));
    pBtnRead->setText(trPage("DCT_MOT_READ_FROM_TOOL"));
    pBtnWrite->setText(trPage("DCT_MOT_WRITE_TO_TOOL"));
}
} // namespace Ui
