/*
 * Proposes an address and a port for a new tool, each by trying candidates in rising order and
 * taking the first free one. Both searches reserve nothing, so a second call with the same input
 * gives the same answer.
 */
#include "PairingProposal.h"

#include "KVR7EthernetConfig.h"
#include "Loggable.h"
#include "SpecificEthParamWifi.h"

#include <algorithm>

std::string proposePairingAddress(const Loggable& owner, const char* file, const KVR7EthernetConfig* network,
                                  const std::vector<std::string>& addressesInUse)
{
    const std::string fallback = "192.168.7.212";
    const char* const function = "calculateDefaultPairingValue";
    if (!network)
    {
        KVR7_LOG_AT(owner, Loggable::ERROR, file, function, "itsKVR7EthernetConfig is NULL");
        return fallback;
    }
    const SpecificEthParamWifi* wifi = network->getItsSpecificEthParamWifi(SpecificEthParam::NTWK_WIFI);
    if (!wifi)
    {
        KVR7_LOG_AT(owner, Loggable::ERROR, file, function, "pSpecificEthParamWifi is NULL");
        return fallback;
    }
    // The prefix comes from the interface the Wi-Fi record is linked to, so that record has to
    // exist too.
    const SpecificEthParam* linked = network->getItsSpecificEthParam(wifi->getTLinkedNetwork());
    if (!linked)
    {
        KVR7_LOG_AT(owner, Loggable::ERROR, file, function, "aLinkedNetworkEthParam is NULL");
        return fallback;
    }
    const std::string own = linked->getSIp();
    const std::size_t dot = own.rfind('.');
    const std::string prefix = dot == std::string::npos ? std::string() : own.substr(0, dot + 1);
    // With the controller at 221 and 222 among the addresses in use, the proposal ends in 223.
    for (int n = 221; n <= 254; ++n)
    {
        const std::string address = prefix + std::to_string(n);
        if (address != own &&
            std::find(addressesInUse.begin(), addressesInUse.end(), address) == addressesInUse.end())
            return address;
    }
    KVR7_LOG_AT(owner, Loggable::ERROR, file, function, "Exceeding planned number of BT for ip assignation");
    // The fixed address is no proposal when it is the controller's own.
    return fallback == own ? std::string() : fallback;
}

// With 7477 and 7478 in use the result is 7479; when nothing is free, port is left unchanged.
bool proposePairingPort(const std::set<long long>& portsInUse, std::uint32_t& port)
{
    for (long long candidate = 7477; candidate <= 65535; ++candidate)
        if (portsInUse.count(candidate) == 0)
        {
            port = static_cast<std::uint32_t>(candidate);
            return true;
        }
    return false;
}
