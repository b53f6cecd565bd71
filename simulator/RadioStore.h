#pragma once

#include <map>
#include <string>
#include <sys/types.h>

// The radio module's parameter store: each setting under its name, in the
// module's own answer spelling. Kept in a text file ("name=value" lines under a
// "module=" line) when a path is given, written after every change, so that a
// setting survives a restart of the module, of the tool and of the simulator.
class RadioStore
{
public:
    // A store of `module` ("odin", "connectblue") holding `defaults`, then the
    // file's settings when the file exists; false when it is unreadable or of another module.
    bool open(const std::string& module, const std::map<std::string, std::string>& defaults,
              const std::string& path, std::string& error);
    std::string get(const std::string& name) const;
    bool has(const std::string& name) const { return m_values.count(name) != 0; }
    void set(const std::string& name, const std::string& value) { m_values[name] = value; }
    void erase(const std::string& name) { m_values.erase(name); }
    const std::map<std::string, std::string>& values() const { return m_values; }
    // Writes the file (nothing without a path); false with a reason.
    bool save(std::string& error) const;
    // The file's path (empty: nothing is kept) and the text it holds.
    const std::string& path() const { return m_path; }
    std::string text() const;
    // The store holds the network keys: readable by its owner only.
    static constexpr mode_t kMode = 0600;

private:
    std::string m_module;
    std::string m_path;
    std::map<std::string, std::string> m_values;
};
