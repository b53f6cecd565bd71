#pragma once

class Strategy;
class ToolParameters;

// The strategy operations of the step sections: each finds the strategy's stop
// condition and hands it to the control operation of its type. Control is the
// version's control section; each version instantiates it.
template <class Control> class PSetStrategySection : public Control
{
public:
    ~PSetStrategySection() override = default;

    virtual bool buildLooseningStrategy(unsigned char* pBlock, const Strategy* pStrategy,
                                        const ToolParameters& tool);
    virtual bool buildPrevailingBackwardStrategy(unsigned char* pBlock, const Strategy* pStrategy,
                                                 const ToolParameters& tool);
    virtual bool buildPrevailingForwardStrategy(unsigned char* pBlock, const Strategy* pStrategy,
                                                const ToolParameters& tool);
    virtual bool buildTighteningStrategy(unsigned char* pBlock, const Strategy* pStrategy,
                                         const ToolParameters& tool);

private:
    bool buildByControlType(unsigned char* pBlock, const Strategy* pStrategy, bool tightening,
                            const ToolParameters& tool, const char* operation);
    bool buildPrevailing(unsigned char* pBlock, const Strategy* pStrategy, const ToolParameters& tool,
                         const char* operation);
};
