#include "StatusBar.h"

#include "myLabelDisplayInfo.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

namespace
{
const int kIconSize = 20;

QString textName(int iId)
{
    return "lblText" + QString::number(iId);
}

QString iconName(int iId)
{
    return "lblIcon" + QString::number(iId);
}
} // namespace

void Ui_StatusBar::setupUi(QWidget* StatusBar)
{
    if (StatusBar->objectName().isEmpty())
    {
        StatusBar->setObjectName("StatusBar");
    }
    StatusBar->resize(867, 68);
    gridLayout = new QGridLayout(StatusBar);
    gridLayout->setObjectName("gridLayout");
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    frame = new QFrame(StatusBar);
    frame->setObjectName("frame");
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    gridLayout_2 = new QGridLayout(frame);
    gridLayout_2->setObjectName("gridLayout_2");
    gridLayout_2->setSpacing(0);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName("horizontalLayout");
    gridLayout_2->addLayout(horizontalLayout, 0, 0);
    gridLayout->addWidget(frame, 0, 0);
    retranslateUi(StatusBar);
}

void Ui_StatusBar::retranslateUi(QWidget* StatusBar)
{
    StatusBar->setWindowTitle(QCoreApplication::translate("StatusBar", "Form"));
    frame->setProperty("frameType", QCoreApplication::translate("StatusBar", "Window"));
}

StatusBar::StatusBar(QWidget* parent, bool separators) : QWidget(parent), m_bSeparators(separators)
{
    m_ui.setupUi(this);
    qDebug() << "StatusBar::StatusBar()";
}

QFrame* StatusBar::createSeparator(QWidget* parent, bool vertical)
{
    QFrame* separator = new QFrame(parent);
    separator->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setLineWidth(1);
    separator->setMidLineWidth(0);
    return separator;
}

void StatusBar::setIcon(QLabel* pLabel, const QString& sIconPath, bool bScaledIcon)
{
    const QPixmap pixmap(sIconPath);
    if (bScaledIcon)
    {
        pLabel->setPixmap(pixmap.scaled(kIconSize, kIconSize, Qt::KeepAspectRatio, Qt::FastTransformation));
        pLabel->setMaximumSize(kIconSize, kIconSize);
    }
    else
    {
        pLabel->setPixmap(pixmap);
        pLabel->setMaximumSize(pixmap.size());
    }
}

template <class Label>
void StatusBar::addCell(const QString& sText, int iAlignment, const QString& sIconPath, bool bScaledIcon,
                        bool bHidden)
{
    ++m_iTextCount;
    ++m_iCellCount;
    const int iId = m_iCellCount;
    if (m_bSeparators && iId > 1)
    {
        qDebug() << "add separator";
        m_ui.horizontalLayout->addWidget(createSeparator(m_ui.frame, true));
    }

    Label* pText = new Label(m_ui.frame);
    pText->setText(sText);
    pText->setAlignment(Qt::Alignment(iAlignment) | Qt::AlignVCenter);
    pText->setObjectName(textName(iId));
    pText->setProperty("lblType", QString("StatusBarText"));

    Label* pIcon = nullptr;
    if (!sIconPath.isEmpty())
    {
        pIcon = new Label(m_ui.frame);
        pIcon->setObjectName(iconName(iId));
        pIcon->setProperty("lblType", QString("StatusBarIcon"));
        setIcon(pIcon, sIconPath, bScaledIcon);
    }

    const bool bIconLast = iAlignment == Qt::AlignRight;
    if (pIcon != nullptr && !bIconLast)
    {
        m_ui.horizontalLayout->addWidget(pIcon, 0);
    }
    m_ui.horizontalLayout->addWidget(pText, 0);
    if (pIcon != nullptr && bIconLast)
    {
        m_ui.horizontalLayout->addWidget(pIcon, 0);
    }

    if (bHidden)
    {
        pText->hide();
        if (pIcon != nullptr)
        {
            pIcon->hide();
        }
    }
}

void StatusBar::addText(QString sText, int iAlignment, QString sIconPath, bool bScaledIcon)
{
    addCell<QLabel>(sText, iAlignment, sIconPath, bScaledIcon, false);
}

void StatusBar::addTimerText(QString sText, int iAlignment, QString sIconPath, bool bScaledIcon)
{
    addCell<myLabelDisplayInfo>(sText, iAlignment, sIconPath, bScaledIcon, true);
}

void StatusBar::addStretch(int iStretch)
{
    m_ui.horizontalLayout->addStretch(iStretch);
}

bool StatusBar::checkId(int iId, const char* sError) const
{
    if (iId == 0 || iId > m_iTextCount)
    {
        qCritical() << sError;
        return false;
    }
    return true;
}

QString StatusBar::getText(int iId)
{
    if (iId == 0 || iId > m_iTextCount)
    {
        qCritical() << "StatusBar::getText() --> Error : iId is not correct ! iId =" << iId;
        return QString();
    }
    const QLabel* pLabel = findChild<QLabel*>(textName(iId));
    return pLabel != nullptr ? pLabel->text() : QString();
}

void StatusBar::updateText(int iId, QString sNewText)
{
    if (!checkId(iId, "StatusBar::updateText() --> Error : iId is not correct !"))
    {
        return;
    }
    if (QLabel* pLabel = findChild<QLabel*>(textName(iId)))
    {
        pLabel->setText(sNewText);
    }
}

void StatusBar::updateStyleSheet(int iId, QString sNewStyleSheet)
{
    if (!checkId(iId, "StatusBar::updateStyleSheet() --> Error : iId is not correct !"))
    {
        return;
    }
    if (QLabel* pLabel = findChild<QLabel*>(textName(iId)))
    {
        pLabel->setStyleSheet(sNewStyleSheet);
    }
}

void StatusBar::updateTimerText(int iId, QString sNewText, QString sNewStyleSheet, int iTime)
{
    if (!checkId(iId, "StatusBar::updateTimerText --> Error : iId is not correct !"))
    {
        return;
    }
    if (myLabelDisplayInfo* pLabel = findChild<myLabelDisplayInfo*>(textName(iId)))
    {
        pLabel->display(sNewText, sNewStyleSheet, iTime);
    }
}

void StatusBar::updateIcon(int iId, QString sIconPath, bool bScaledIcon)
{
    if (!checkId(iId, "StatusBar::updateIcon --> Error : iId is not correct !"))
    {
        return;
    }
    if (sIconPath.isEmpty())
    {
        return;
    }
    if (QLabel* pLabel = findChild<QLabel*>(iconName(iId)))
    {
        setIcon(pLabel, sIconPath, bScaledIcon);
    }
}

void StatusBar::updateTimerIcon(int iId, QString sIconPath, int iTime, bool bScaledIcon)
{
    if (!checkId(iId, "StatusBar::updateTimerIcon() --> Error : iId is not correct !"))
    {
        return;
    }
    if (myLabelDisplayInfo* pLabel = findChild<myLabelDisplayInfo*>(iconName(iId)))
    {
        setIcon(pLabel, sIconPath, bScaledIcon);
        // An empty text on a label without text keeps its pixmap.
        pLabel->display(QString(), QString(), iTime);
    }
}
