#pragma once

// The eight values of the tool's "ADCDriver3" block; -1 until read.
class ADCDriver3BT
{
public:
    ADCDriver3BT() = default;
    virtual ~ADCDriver3BT() = default;

    int getIAdcValue1() const { return iAdcValue1; }
    int getIAdcValue2() const { return iAdcValue2; }
    int getIAdcValue3() const { return iAdcValue3; }
    int getIAdcValue4() const { return iAdcValue4; }
    int getIAdcValue5() const { return iAdcValue5; }
    int getIAdcValue6() const { return iAdcValue6; }
    int getIAdcValue7() const { return iAdcValue7; }
    int getIAdcValue8() const { return iAdcValue8; }
    void setIAdcValue1(int v) { iAdcValue1 = v; }
    void setIAdcValue2(int v) { iAdcValue2 = v; }
    void setIAdcValue3(int v) { iAdcValue3 = v; }
    void setIAdcValue4(int v) { iAdcValue4 = v; }
    void setIAdcValue5(int v) { iAdcValue5 = v; }
    void setIAdcValue6(int v) { iAdcValue6 = v; }
    void setIAdcValue7(int v) { iAdcValue7 = v; }
    void setIAdcValue8(int v) { iAdcValue8 = v; }

private:
    int iAdcValue1 = -1;
    int iAdcValue2 = -1;
    int iAdcValue3 = -1;
    int iAdcValue4 = -1;
    int iAdcValue5 = -1;
    int iAdcValue6 = -1;
    int iAdcValue7 = -1;
    int iAdcValue8 = -1;
};
