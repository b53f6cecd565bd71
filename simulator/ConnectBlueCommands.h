#pragma once

#include "RadioCommands.h"

// The connectBlue OWS-451 command set: "*A" commands whose last parameter is the
// store flag (0 or 1), S registers ("ATS3023=1", "ATS3023?"), and the file
// system (*AFULS, *AFURM, and *AFUUL, which an XMODEM-CRC upload follows), the
// station's forms too (*AFULS?, plain file names, an entry index before the SSID,
// user name or key "*AGFPWI", the registers of "ATS3003" to "ATS5003" answered
// bare) and the factory reset "&F".
// "*AMWS" with its fifth value 1 restarts the module.
class ConnectBlueCommands : public RadioCommands
{
public:
    ConnectBlueCommands(RadioStore& store, const std::string& firmware, unsigned hardwareRevision);

    static std::map<std::string, std::string> defaults();

    const char* name() const override { return "connectblue"; }
    char escapeCharacter() const override { return '/'; }
    Result command(const std::string& body) override;
    Result file(const std::string& bytes) override;
    std::string forLog(const std::string& body) const override;

private:
    Result read(const std::string& name);
    Result write(const std::string& name, std::vector<std::string> a);
    Result files(const std::string& name, const std::vector<std::string>& a);
    Result registers(const std::string& body);
    Result setting(const std::string& key, const std::string& value);
    Result factoryReset();

    std::string m_firmware;
    unsigned m_revision;
    std::string m_pendingFile;
    size_t m_pendingSize = 0;
};
