#pragma once

#include "GenericSingleton.h"
#include "IDeviceMgmtForITM.h"
#include "ILEDManager.h"
#include "IMachine.h"
#include "ISGCycle.h"
#include "ITighteningStationToSort.h"
#include "IToolLockManager.h"

class TUCharacteristics;

// The tightening-unit manager facade and the interfaces it is made of. Each
// facade registers under its own type when an implementation of ITUMgr is
// constructed; its only caller is the assembly-process runner.

class ITUMgrConfig
{
public:
    virtual ~ITUMgrConfig() = default;

    // The configuration of one unit, by its number; a manager without one
    // answers the defaults.
    virtual int getRunningMode(int tightUnitId) { return 0; }
    virtual int getPsetSelectionSource(int tightUnitId) { return 0; }
    virtual int getTUType(int tightUnitId) { return 0; }
    virtual bool isIdentifierHandlingEnabled(int tightUnitId) { return false; }
    virtual bool isIdentifierActionEnabled(int tightUnitId) { return false; }
    virtual bool isAbortTypeSet(int tightUnitId) { return false; }
    virtual bool getReselectionFlag() { return false; }
};

class ITUMgrToolParam : public GenericSingleton<ITUMgrToolParam>
{
};

class ITUMgrCableParam
{
public:
    virtual ~ITUMgrCableParam() = default;
};

class ITUMgr_IDeviceMgmtForITM : public GenericSingleton<ITUMgr_IDeviceMgmtForITM>, public IDeviceMgmtForITM
{
};

class ITUMgr_ILEDManager : public GenericSingleton<ITUMgr_ILEDManager>, public ILEDManager
{
};

class ITUMgr_IMachine : public GenericSingleton<ITUMgr_IMachine>, public IMachine
{
};

class ITUMgr_ISGCycle : public GenericSingleton<ITUMgr_ISGCycle>, public ISGCycle
{
};

class ITUMgr_ITighteningStationToSort : public GenericSingleton<ITUMgr_ITighteningStationToSort>,
                                        public ITighteningStationToSort
{
};

class ITUMgr_IToolLockManager : public GenericSingleton<ITUMgr_IToolLockManager>, public IToolLockManager
{
};

class ITUMgr_IIOAccessoryOnTool : public GenericSingleton<ITUMgr_IIOAccessoryOnTool>
{
};

class ITUMgr_BatteryToolPairing : public GenericSingleton<ITUMgr_BatteryToolPairing>
{
};

// Not registered.
class ITUMgr_TightDeviceInitialization
{
public:
    virtual ~ITUMgr_TightDeviceInitialization() = default;
};

class ITUMgr_TUCharacteristics : public GenericSingleton<ITUMgr_TUCharacteristics>
{
public:
    // The capability record of the unit, or null; the record stays the manager's.
    virtual TUCharacteristics* getTUCharacteristics(int tightUnitId) { return nullptr; }
};

// Abstract: only an implementation of the manager can be constructed.
class ITUMgr : public ITUMgrConfig,
               public ITUMgrToolParam,
               public ITUMgrCableParam,
               public GenericSingleton<ITUMgr>,
               public ITUMgr_IDeviceMgmtForITM,
               public ITUMgr_ILEDManager,
               public ITUMgr_IMachine,
               public ITUMgr_ISGCycle,
               public ITUMgr_ITighteningStationToSort,
               public ITUMgr_IToolLockManager,
               public ITUMgr_IIOAccessoryOnTool,
               public ITUMgr_BatteryToolPairing,
               public ITUMgr_TightDeviceInitialization,
               public ITUMgr_TUCharacteristics
{
public:
    using GenericSingleton<ITUMgr>::GetInstance;
    ~ITUMgr() override = 0;
};

inline ITUMgr::~ITUMgr() = default;
