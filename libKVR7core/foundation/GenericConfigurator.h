#pragma once

#include "Directory.h"
#include "File.h"
#include "FileReplacement.h"
#include "GenericSingleton.h"
#include "IConfiguratorUsingMarkup.h"
#include "IFileSystemManagerForITM.h"
#include "ISubscriptionForInitialisation.h"
#include "ListenerOnInitialisation.h"
#include "Loggable.h"
#include "OMProtected.h"
#include "OMResourceGuard.h"
#include "RhpBinary.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

// Gives a component one parameter record T, kept in the configuration file
// named after T's class in the folder the component supplies, offered as a
// block or as text, and reported to the component on every change. The file
// is replaced whole (a temporary file beside it, renamed over it), and a file
// that exists but cannot be read is left as it is.
template <class T>
class GenericConfigurator : public ListenerOnInitialisation,
                            public virtual Loggable,
                            public virtual IConfiguratorUsingMarkup
{
public:
    GenericConfigurator() : itsIFileSystemManagerForITM(nullptr) {}
    ~GenericConfigurator() override = default;

    GenericConfigurator(const GenericConfigurator&) = delete;
    GenericConfigurator& operator=(const GenericConfigurator&) = delete;

    bool INIT_Subscription() override
    {
        itsIFileSystemManagerForITM = GenericSingleton<IFileSystemManagerForITM>::GetInstance();
        bool result = true;
        if (itsIFileSystemManagerForITM)
            readConfigFromFile(true);
        else
        {
            logError(82, "INIT_Subscription", "itsIFileSystemManagerForITM is NULL; relation not set");
            result = false;
        }
        ISubscriptionForInitialisation* publisher =
            GenericSingleton<ISubscriptionForInitialisation>::GetInstance();
        if (!publisher)
        {
            logError(100, "INIT_Subscription", "ISubscriptionForInitialisation is NULL!");
            return false;
        }
        publisher->subscribe(this);
        return result;
    }

    void RESET_Subscription() override
    {
        ISubscriptionForInitialisation* publisher =
            GenericSingleton<ISubscriptionForInitialisation>::GetInstance();
        if (publisher)
            publisher->unsubscribe(this);
        else
            logError(120, "RESET_Subscription", "ISubscriptionForInitialisation is NULL!");
    }

    void notifyInitialisation() override {}
    void sendINITSubscriptionDone() override { onParamChanged(itsParam, itsParam); }

    virtual bool isParamValid(const T& candidate) { return true; }
    virtual std::string getConfigFileName() { return itsParam.getClassName(); }

    bool getConfiguration(RhpBinary& block) override
    {
        OMResourceGuard<OMProtected> guard(itsLock);
        return itsParam.serialize(block, 1, "ConfigFile", "");
    }

    bool getConfigurationText(std::string& text) override
    {
        OMResourceGuard<OMProtected> guard(itsLock);
        return itsParam.serialize(text, 4, "ConfigFile", "");
    }

    void resetConfiguration() override
    {
        T defaults;
        OMResourceGuard<OMProtected> guard(itsLock);
        itsParam = defaults;
        writeConfigToFile();
    }

    bool setConfiguration(const RhpBinary& block) override
    {
        T candidate;
        if (!candidate.unserialize(block, 0))
            return false;
        return setParam(candidate);
    }

    // The text with its terminating zero becomes the block.
    bool setConfigurationText(const std::string& text) override
    {
        RhpBinary block(text.c_str(), static_cast<unsigned int>(text.size() + 1));
        return setConfiguration(block);
    }

    bool applyConfigurationText(const std::string& text) override { return setConfigurationText(text); }

    // The folder of the configuration file, or null; the component's.
    virtual Directory* getCfgDirectory() = 0;
    // Called without the lock after the record changed through setParam.
    virtual void onParamChanged(const T& oldParam, const T& newParam) = 0;

    // Reads the record from its file. With fill, a file that is missing or
    // empty is written anew with the defaults; one that exists but cannot be
    // read or parsed is kept and the defaults are used in memory only.
    virtual bool readConfigFromFile(bool fill)
    {
        const std::string name = getConfigFileName();
        Directory* folder = getCfgDirectory();
        if (!folder)
        {
            logError(263, "readConfigFromFile", "pCfgDirectory is NULL (" + name + ")");
            return false;
        }
        File* file = folder->getOrNewItsFile(name);
        if (!file)
        {
            logError(270, "readConfigFromFile", "pFile is NULL (" + name + ")");
            return false;
        }
        const std::string path = folder->getFullPath() + name;
        bool read = false;
        int mode = 0;
        if (!file->open(mode))
            logError(280, "readConfigFromFile", "Error when opening " + name);
        else
        {
            const int size = file->getSize();
            if (size != -1 && size != 0)
            {
                const std::string text = file->readText(size);
                OMResourceGuard<OMProtected> guard(itsLock);
                if (itsParam.unserialize(text, 0))
                    read = true;
                else
                    logError(304, "readConfigFromFile", "Error while loading " + name + " config file");
            }
            file->close();
        }
        folder->deleteItsFile(file);

        if (fill && !read)
        {
            resetParam();
            if (holdsData(path))
                logError(__LINE__, "readConfigFromFile",
                         "File " + name + " could not be read, kept as it is; default config used");
            else
            {
                writeConfigToFile();
                logError(325, "readConfigFromFile", "File " + name + " filled with default config");
            }
        }
        return read;
    }

    virtual void resetParam()
    {
        OMResourceGuard<OMProtected> guard(itsLock);
        itsParam.resetAttributes();
    }

    virtual bool setParam(const T& candidate)
    {
        if (!isParamValid(candidate))
            return false;
        T old;
        bool changed = false;
        {
            OMResourceGuard<OMProtected> guard(itsLock);
            if (itsParam != candidate)
            {
                old = itsParam;
                itsParam = candidate;
                writeConfigToFile();
                changed = true;
            }
        }
        if (changed)
            onParamChanged(old, itsParam);
        return true;
    }

    // Writes the record to a temporary file beside the configuration file and
    // renames it over that file, so that a failed write leaves the old file.
    virtual bool writeConfigToFile()
    {
        const std::string name = getConfigFileName();
        Directory* folder = getCfgDirectory();
        if (!folder)
        {
            logError(400, "writeConfigToFile", "pCfgDirectory is NULL (" + name + ")");
            return false;
        }
        std::string text;
        bool serialized;
        {
            OMResourceGuard<OMProtected> guard(itsLock);
            serialized = itsParam.serialize(text, 5, "ConfigFile", "");
        }
        if (!serialized)
        {
            logError(429, "writeConfigToFile", "Error while serializing " + name + " config file");
            return false;
        }
        switch (replaceFileText(*folder, name, text))
        {
        case FileReplacement::DONE:
            return true;
        case FileReplacement::NO_FILE:
            logError(408, "writeConfigToFile", "pFile (" + name + ") is NULL");
            break;
        case FileReplacement::OPEN_FAILED:
            logError(416, "writeConfigToFile", "Error when opening " + name);
            break;
        case FileReplacement::WRITE_FAILED:
            logError(__LINE__, "writeConfigToFile", "Error while writing " + name + " config file");
            break;
        case FileReplacement::RENAME_FAILED:
            logError(__LINE__, "writeConfigToFile", "Error when replacing " + name);
            break;
        }
        return false;
    }

protected:
    OMProtected itsLock;
    T itsParam;
    IFileSystemManagerForITM* itsIFileSystemManagerForITM;

private:
    void logError(int line, const char* function, const std::string& text) const
    {
        if (Loggable::getLogLevel() > 1)
            log(Loggable::ERROR, "GenericConfigurator", line, true, function, text);
    }

    // The file exists and holds at least one byte.
    static bool holdsData(const std::string& path)
    {
        std::error_code ec;
        const auto size = std::filesystem::file_size(path, ec);
        return !ec && size > 0;
    }
};
