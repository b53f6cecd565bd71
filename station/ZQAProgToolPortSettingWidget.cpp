#include "ZQAProgToolPortSettingWidget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace
{
struct PortSettingChoice
{
    const char* pcText;
    int iCode;
};

QComboBox* portSettingList(QWidget* parent, const char* pcName,
                           std::initializer_list<PortSettingChoice> choices, int iDefault)
{
    QComboBox* pBox = new QComboBox(parent);
    pBox->setObjectName(pcName);
    for (const PortSettingChoice& choice : choices)
    {
        pBox->addItem(choice.pcText, choice.iCode);
    }
    pBox->setCurrentIndex(iDefault);
    return pBox;
}
} // namespace

ZQAProgToolPortSettingWidget::ZQAProgToolPortSettingWidget(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
    {
        setObjectName("ZQAProgToolPortSettingWidget");
    }
    resize(207, 205);
    setWindowTitle(tr("Form"));
    QHBoxLayout* horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName("horizontalLayout");
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    QGroupBox* groupBox = new QGroupBox(this);
    groupBox->setObjectName("groupBox");
    horizontalLayout->addWidget(groupBox);
    QGridLayout* gridLayout = new QGridLayout(groupBox);
    gridLayout->setObjectName("gridLayout");

    coBx_baudRate = portSettingList(groupBox, "coBx_baudRate",
                                    {{"110", 110},
                                     {"300", 300},
                                     {"1200", 1200},
                                     {"2400", 2400},
                                     {"4800", 4800},
                                     {"9600", 9600},
                                     {"19200", 19200},
                                     {"38400", 38400},
                                     {"57600", 57600},
                                     {"115200", 115200}},
                                    5);
    coBx_byteSize = portSettingList(groupBox, "coBx_byteSize", {{"5", 5}, {"6", 6}, {"7", 7}, {"8", 8}}, 3);
    coBx_parity = portSettingList(groupBox, "coBx_parity",
                                  {{"None", 0}, {"Odd", 1}, {"Even", 2}, {"Mark", 3}, {"Space", 4}}, 0);
    coBx_stopBits = portSettingList(groupBox, "coBx_stopBits", {{"1", 0}, {"1,5", 1}, {"2", 2}}, 2);
    coBx_flowControl =
        portSettingList(groupBox, "coBx_flowControl", {{"Off", 0}, {"Hardware", 1}, {"Xon/Xoff", 2}}, 0);

    const struct
    {
        const char* pcLabel;
        const char* pcText;
        QComboBox* pBox;
    } rows[] = {{"label", QT_TR_NOOP("DCT_MOT_BAUD_RATE"), coBx_baudRate},
                {"label_2", QT_TR_NOOP("DCT_MOT_DATA_BITS"), coBx_byteSize},
                {"label_3", QT_TR_NOOP("DCT_MOT_PARITY"), coBx_parity},
                {"label_4", QT_TR_NOOP("DCT_MOT_STOP_BITS"), coBx_stopBits},
                {"label_5", QT_TR_NOOP("DCT_MOT_FLOW_CONTROL"), coBx_flowControl}};
    int iRow = 0;
    for (const auto& row : rows)
    {
        QLabel* pLabel = new QLabel(tr(row.pcText), groupBox);
        pLabel->setObjectName(row.pcLabel);
        gridLayout->addWidget(pLabel, iRow, 0);
        gridLayout->addWidget(row.pBox, iRow, 1);
        ++iRow;
    }
}

QVariant ZQAProgToolPortSettingWidget::baudRate() const
{
    return coBx_baudRate->currentData(Qt::UserRole);
}

QVariant ZQAProgToolPortSettingWidget::byteSize() const
{
    return coBx_byteSize->currentData(Qt::UserRole);
}

QVariant ZQAProgToolPortSettingWidget::parity() const
{
    return coBx_parity->currentData(Qt::UserRole);
}

QVariant ZQAProgToolPortSettingWidget::stopBits() const
{
    return coBx_stopBits->currentData(Qt::UserRole);
}

QVariant ZQAProgToolPortSettingWidget::flowControl() const
{
    return coBx_flowControl->currentData(Qt::UserRole);
}
