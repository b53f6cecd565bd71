#pragma once

#include "JogMotorCtrl.h"
#include "SpindleActionWithMotorCtrl.h"

// Step type 6: releases the socket after the program by a jog of its motor control.
class SocketReleaseStep : public SpindleActionWithMotorCtrl
{
public:
    SocketReleaseStep();
    SocketReleaseStep(const SocketReleaseStep& other);
    SocketReleaseStep& operator=(const SocketReleaseStep& other);

    std::string getClassName() const override { return "SocketReleaseStep"; }
    void resetToDefaults() override;
    void serializeRelations(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

    SpindleAction* clone() const override { return new SocketReleaseStep(*this); }
    bool getSynchronisation() const override { return false; }
    Strategy* getStrategy() const override { return nullptr; }
    int getCheckCode() const override { return 109; }
    int getSpindleActionType() const override { return SOCKET_RELEASE_STEP; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    bool operator==(const SpindleAction& other) const override;
    void checkAdditionalParameters(const ToolParameters* tool,
                                   const CycleParameterPerSpindle* spindleParameters, int* status,
                                   CheckReport* report, bool reportAll) override;
    MotorCtrl* getMotorCtrl() const override { return const_cast<JogMotorCtrl*>(&itsJogMotorCtrl); }

    bool getParameterValue(const unsigned int& id, double& value) const override;
    bool getParameterValue(const unsigned int& id, int& value) const override;

    JogMotorCtrl* getItsJogMotorCtrl() { return &itsJogMotorCtrl; }

private:
    template <class T> bool lookup(const unsigned int& id, T& value) const;

    JogMotorCtrl itsJogMotorCtrl;
};
