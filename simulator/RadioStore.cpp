/*
 * Loads a module's settings from name=value text over a set of defaults and writes them back
 * whole. open has to come first, since it sets the module name, path and values the other methods
 * use. text() produces the layout that open parses, so a change to one needs the same change in
 * the other.
 */
#include "RadioStore.h"
#include "FileWriter.h"

#include "TextParse.h"

#include <cstdio>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

bool RadioStore::open(const std::string& module, const std::map<std::string, std::string>& defaults,
                      const std::string& path, std::string& error)
{
    m_module = module;
    m_path = path;
    m_values = defaults;
    // A file that does not exist yet is no error: the defaults stand, and a later save creates it.
    if (path.empty() || ::access(path.c_str(), F_OK) != 0)
    {
        return true;
    }
    std::string text;
    if (!TextParse::readFile(path, text, error))
    {
        return false;
    }
    std::istringstream lines(text);
    std::string line;
    bool first = true;
    unsigned number = 0;
    while (std::getline(lines, line))
    {
        ++number;
        if (!line.empty() && line.back() == '\r')
        {
            line.pop_back();
        }
        if (line.empty())
        {
            continue;
        }
        // The first equals sign splits the line, so a value may hold more of them: a=b=c gives
        // name a and value b=c.
        const size_t equals = line.find('=');
        if (equals == std::string::npos || equals == 0)
        {
            error = path + " line " + std::to_string(number) + ": no name=value";
            return false;
        }
        const std::string name = line.substr(0, equals), value = line.substr(equals + 1);
        if (first)
        {
            if (name != "module" || value != module)
            {
                error = path + " holds no " + module + " module (first line \"" + line + "\")";
                return false;
            }
            first = false;
            continue;
        }
        m_values[name] = value;
    }
    // Still set when the file held nothing but blank lines, so not even the module line was found.
    if (first)
    {
        error = path + " is empty";
        return false;
    }
    return true;
}

std::string RadioStore::get(const std::string& name) const
{
    const auto it = m_values.find(name);
    return it == m_values.end() ? std::string() : it->second;
}

std::string RadioStore::text() const
{
    std::string text = "module=" + m_module + "\n";
    for (const auto& entry : m_values)
    {
        text += entry.first + "=" + entry.second + "\n";
    }
    return text;
}

bool RadioStore::save(std::string& error) const
{
    return m_path.empty() || FileWriter::replaceFile(m_path, text(), kMode, error);
}
