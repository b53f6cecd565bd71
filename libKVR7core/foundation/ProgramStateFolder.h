#pragma once

#include <string>

// The folder that the program owns for its run-time switches (marker files
// such as "store_all_corrupted_results"): $XDG_STATE_HOME/ovikconfig, else
// $HOME/.local/state/ovikconfig. A shared folder such as /var/tmp is not
// used: any local user could create the switches there.
class ProgramStateFolder
{
public:
    // The folder, without a final separator; empty when no home is known.
    static std::string getPath();
    // Points the folder elsewhere (tests); the empty text goes back to the default.
    static void setPath(const std::string& folder);
};
