#pragma once

#include "ISubscriber.h"

#include <functional>
#include <string>
#include <vector>

// A listener of the publish-subscribe tests: records the notifications it
// hears and may run an action from inside one.
class TestListener : public ISubscriber
{
public:
    explicit TestListener(std::string name) : sName(std::move(name)) {}

    std::string getName() const override { return sName; }
    bool INIT_Subscription() override { return true; }
    void RESET_Subscription() override {}

    void onEvent(int value)
    {
        heard.push_back(value);
        if (action)
            action();
    }

    std::vector<int> heard;
    std::function<void()> action;

private:
    std::string sName;
};
