#pragma once

#include "RadioCommands.h"

// The ODIN-W2 command set: station configuration 0 (+UWSC, +UWSCA), Wi-Fi
// settings (+UWCFG, +UWCL, +UWSSTAT), host name, default remote peer and server
// (+UDDRP, +UDSC, +UDCFG, +UDWS), certificates (+USECMNG, imported as a prompt
// and raw PEM bytes), identity (+CGMI, +CGMM, +CGMR, +UWAPMACADDR), &W0 and the
// restart +CPWROFF. Settings the firmware version does not know are refused.
class OdinCommands : public RadioCommands
{
public:
    OdinCommands(RadioStore& store, const std::string& firmware);

    static std::map<std::string, std::string> defaults();
    // major << 24 | minor << 16 | patch << 8 | build, from texts such as 7.2.0-19.
    static unsigned long packedVersion(const std::string& text);

    const char* name() const override { return "odin"; }
    char escapeCharacter() const override { return '+'; }
    Result command(const std::string& body) override;
    Result data(const std::string& bytes) override;
    std::string startupLine() const override { return "+STARTUP"; }
    std::string forLog(const std::string& body) const override;

private:
    Result station(const std::vector<std::string>& a);
    Result stationAction(const std::vector<std::string>& a);
    Result wifiConfig(const std::vector<std::string>& a);
    Result certificates(const std::vector<std::string>& a);
    Result server(const std::vector<std::string>& a);
    Result setting(const std::string& key, const std::string& value);
    bool knows(const std::string& command, long parameter) const;

    std::string m_firmware;
    unsigned long m_version = 0;
    std::string m_pendingCertificate; // store name of the import under way
};
