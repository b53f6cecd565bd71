#pragma once

#include "WirelessWidget.h"

#include <QMap>
#include <QVariant>

#include <memory>

// The Wi-Fi page for a module of `kind`, set up as the tool configuration frame sets it up.
inline std::unique_ptr<WirelessWidget> makeFramePage(Enum_Type_Board_Wifi kind)
{
    auto page = std::make_unique<WirelessWidgetODIN>(nullptr, nullptr, kind, QString(), QString());
    page->setToolKind2();
    QMap<int, QVariant> options{{2, 1}, {6, true}, {7, false}, {8, true}, {11, true}};
    page->setWifiOptions(options);
    page->setControllerIpAddressVisible(false);
    page->setProtocolVisible(false);
    page->setConfigOverAirVisible(false);
    page->setDataRateVisible(false);
    page->setLinkAdaptationVisible(false);
    page->setATSVisible(false);
    page->setParamFilePathVisible(false);
    page->setCommunicationVisible(false);
    page->setClearAndFactoryResetVisible(false);
    page->show();
    return page;
}
