#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class KVR7EthernetConfig;
class Loggable;

// The pairing address proposed for a new network tool: the first of
// <prefix>221 .. <prefix>254 that neither the controller (the interface its
// Wi-Fi is linked to) nor the given addresses use, else "192.168.7.212"; empty
// when that fixed address is the controller's own.
// Logs through the owner under the given source file.
std::string proposePairingAddress(const Loggable& owner, const char* file, const KVR7EthernetConfig* network,
                                  const std::vector<std::string>& addressesInUse);

// The smallest port from 7477 up to 65535 that is not in use; false when none is free.
bool proposePairingPort(const std::set<long long>& portsInUse, std::uint32_t& port);
