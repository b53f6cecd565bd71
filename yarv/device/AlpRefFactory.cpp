#include "AlpRefFactory.h"

#include "AlpRef.h"

namespace AlpRefHandlerImplementationPkg
{

AlpRef* AlpRefFactory::createAlpRef(const std::string& name, const std::string& className) const
{
    const std::string& key = className.empty() ? name : className;
    if (key == "TighteningCounter")
        return new TighteningCounter;
    if (key == "HWSerialNumber")
        return new HWSerialNumber;
    if (key == "MotorTune")
        return new MotorTune;
    if (key == "MotorControl")
        return new MotorControl;
    if (key == "OrderingNumber")
        return new OrderingNumber;
    if (key == "ProductModel")
        return new ProductModel;
    if (key == "BootSW")
        return new BootSW;
    if (key == "ApplicationSW")
        return new ApplicationSW;
    if (key == "PulsesPerRevolution")
        return new PulsesPerRevolution;
    if (key == "SignalDirectionTorque")
        return new SignalDirectionTorque;
    if (key == "OffsetCMT")
        return new OffsetCMT;
    return new AlpRef;
}

} // namespace AlpRefHandlerImplementationPkg
