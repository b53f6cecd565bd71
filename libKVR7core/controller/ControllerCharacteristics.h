#pragma once

#include "Characteristics.h"
#include "IControllerCharacteristics.h"
#include "ISystemCLI.h"

#include <string>
#include <vector>

class File;
class IFileSystemManagerForITM;
class ISystemInfoManager;

// The controller characteristics service: the controller's record, read from
// the characteristics document of its type, a removable module's record and
// their merge, which every query reads. Registers itself as the
// IControllerCharacteristics instance when none is. No lock of its own:
// callers keep INIT_Subscription, resetZunoCharacteristics and the setter
// apart from the queries. The three services are not owned.
class ControllerCharacteristics : public SystemCLISpecificationPkg::ISystemCLICallback,
                                  public IControllerCharacteristics
{
public:
    ControllerCharacteristics();
    ~ControllerCharacteristics() override;

    std::string getClassName() const override { return "ControllerCharacteristics"; }
    std::string getName() const override { return getClassName(); }

    // Takes the services, reads the controller's record and merges; true when
    // every service was there and the controller's document was found.
    virtual bool INIT_Subscription();
    virtual void RESET_Subscription();
    // True when a characteristics document of the controller's type was read.
    bool LoadCharactController();
    void resetZunoCharacteristics() override;

    // Console.
    std::string commandLine(const std::vector<std::string>& arguments) override;
    std::string help() override;

#define OVIK_CONTROLLER_CHARACTERISTICS_FLAG_GETTER(name)                                                    \
    bool getB##name() const override                                                                         \
    {                                                                                                        \
        return mergedCharacteristics.getB##name();                                                           \
    }
#define OVIK_CONTROLLER_CHARACTERISTICS_TEXT_GETTER(name)                                                    \
    std::string getS##name() const override                                                                  \
    {                                                                                                        \
        return mergedCharacteristics.getS##name();                                                           \
    }
#define OVIK_CONTROLLER_CHARACTERISTICS_NO_GETTER(name)
    OVIK_CHARACTERISTICS_ATTRIBUTES(OVIK_CONTROLLER_CHARACTERISTICS_NO_GETTER,
                                    OVIK_CONTROLLER_CHARACTERISTICS_TEXT_GETTER,
                                    OVIK_CONTROLLER_CHARACTERISTICS_FLAG_GETTER,
                                    OVIK_CONTROLLER_CHARACTERISTICS_NO_GETTER)
#undef OVIK_CONTROLLER_CHARACTERISTICS_FLAG_GETTER
#undef OVIK_CONTROLLER_CHARACTERISTICS_TEXT_GETTER
#undef OVIK_CONTROLLER_CHARACTERISTICS_NO_GETTER

#define OVIK_CONTROLLER_CHARACTERISTICS_LIMIT_GETTER(name)                                                   \
    int getUi##name() const override                                                                         \
    {                                                                                                        \
        return mergedCharacteristics.getUi##name();                                                          \
    }
    OVIK_CONTROLLER_CHARACTERISTICS_LIMITS(OVIK_CONTROLLER_CHARACTERISTICS_LIMIT_GETTER)
#undef OVIK_CONTROLLER_CHARACTERISTICS_LIMIT_GETTER

    // An unset maximum (-1) answers 15, the step count of a controller
    // without a removable module.
    unsigned int getUiNbMaxStep() const override
    {
        const int nbMaxStep = mergedCharacteristics.getUiNbMaxStep();
        return nbMaxStep >= 0 ? static_cast<unsigned int>(nbMaxStep) : kDefaultNbMaxStep;
    }
    static const unsigned int kDefaultNbMaxStep = 15;

    bool getBIsPowerOverEthernetAvailable() const override
    {
        return controllerCharacteristics.getBIsPowerOverEthernetAvailable();
    }
    void setBIsPowerOverEthernetAvailable(bool value) override
    {
        controllerCharacteristics.setBIsPowerOverEthernetAvailable(value);
    }

    int getUiNbMaxBTTU(int iNbCabledTU, bool bInternalAP) const override;
    int getUiNbMaxTU(int iNbBTTU) const override;
    int getUiNbMaxTotalTU(int iNbCabledTU, int iNbBTTU) const override;

    std::string getSerialization() override;

    int getCurrProt() const override
    {
        return currProt;
    }
    int setCurrProt(int) override
    {
        return 0;
    }
    int getReservedFlag() const override
    {
        return iReservedFlag;
    }

    // Outside the interface, for the application's tool utilities.
    int getUiNbMaxWirelessAccessories() const
    {
        return mergedCharacteristics.getUiNbMaxWirelessAccessories();
    }
    int getUiNbMaxAAForBTTU() const
    {
        return mergedCharacteristics.getUiNbMaxAAForBTTU();
    }
    int getUiNbMaxAAForCabledTU() const
    {
        return mergedCharacteristics.getUiNbMaxAAForCabledTU();
    }
    int getUiNbMaxAAForOvikTU() const
    {
        return mergedCharacteristics.getUiNbMaxAAForOvikTU();
    }
    int getUiNbMaxAPForOvikTU() const
    {
        return mergedCharacteristics.getUiNbMaxAPForOvikTU();
    }
    int getUiNbMaxGeoLocBoxPosition() const
    {
        return mergedCharacteristics.getUiNbMaxGeoLocBoxPosition();
    }
    int getUiNbMaxPsetForOvikTU() const
    {
        return mergedCharacteristics.getUiNbMaxPsetForOvikTU();
    }

    // Never null.
    Characteristics* getMergedCharacteristics()
    {
        return &mergedCharacteristics;
    }
    Characteristics* getZunoCharacteristics()
    {
        return &zunoCharacteristics;
    }

private:
    // Reads a file's document into the controller's record; the record's Load result.
    int loadControllerFile(File& file);
    // The connect types count their tightening units per kind of station.
    bool isConnectType() const;
    void logAt(int level, int line, const char* function, const std::string& message) const;

    int iReservedFlag = 0;
    int currProt = -1;
    Characteristics controllerCharacteristics;
    Characteristics mergedCharacteristics;
    Characteristics zunoCharacteristics;
    IFileSystemManagerForITM* itsIFileSystemManagerForITM = nullptr;
    SystemCLISpecificationPkg::ISystemCLI* itsISystemCLI = nullptr;
    ISystemInfoManager* itsISystemInfoManager = nullptr;
};
