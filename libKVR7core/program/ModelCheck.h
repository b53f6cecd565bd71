#pragma once

#include <string>

class CheckReport;
class Loggable;
class ToolParameters;

// The shared mechanics of a model check: the tolerant comparisons of rounded
// values, the log line of a failed test and its report entry. One instance
// per check call; status is the caller's word (may be null).
class ModelCheck
{
public:
    static constexpr double kTolerance = 1e-7;

    ModelCheck(const Loggable& logger, const char* file, const char* function, CheckReport* report,
               int stepType, int* status);

    // value >= bound + 1e-7, and value + 1e-7 <= bound.
    static bool isAbove(double value, double bound);
    static bool isBelow(double value, double bound);
    // "%.10g", "%i", "%u".
    static std::string text(double value);
    static std::string text(int value);
    static std::string text(unsigned int value);
    // 65535 for a tool of family 6 or with 16-bit limits, else 99999.
    static double angleCeiling(const ToolParameters* tool);
    // The int read by identifier of a real: truncated toward zero; false
    // (value untouched) for a NaN or a real outside the int range.
    static bool toInt(double real, int& value);

    // Logs label value comparison bound at level, adds the message and ORs
    // flags into the status word.
    void fail(int level, const std::string& label, const std::string& value, const char* comparison,
              const std::string& bound, int flags, int parameter, double min, double max) const;
    void fail(int level, const std::string& label, double value, const char* comparison, double bound,
              int flags, int parameter, double min, double max, int information = 18) const;
    // The mandatory window mn..mx of one value: above, below (both errors
    // with flags and the message range min..max), or the reportAll message.
    void window(const std::string& label, double value, double mn, double mx, int flags, int parameter,
                double min, double max, bool reportAll) const;
    // The mandatory window mn..mx and the recommended window rn..rx of one value, tested
    // above mandatory, above recommended, below mandatory, below recommended: the first
    // that holds gives the only message (errors with hard, warnings with soft and the
    // information softInformation), else the reportAll message.
    void windows(const char* label, double value, double mn, double mx, double rn, double rx, int hard,
                 int soft, int parameter, int softInformation, bool reportAll) const;
    // A message without log line or status bit (flags 0 for the information
    // message of reportAll).
    void add(int flags, int parameter, double min, double max, int information = 18) const;
    void setBits(int bits) const;
    // When missing: "Bad tool parameter" and bit 0x2000; answers missing.
    bool refuseMissing(bool missing) const;
    // A KVR2 tool with winch takes no such option: message 447 with flags
    // and bit 0x100000; answers whether the tool is one.
    bool refuseWinchOption(const ToolParameters* tool, const char* message) const;
    void log(int level, const std::string& message) const;

    static const char* const kAtMost;  // " should be <= "
    static const char* const kAtLeast; // " should be >= "
    static const char* const kBelow;   // " should be < "
    static const char* const kAbove;   // " should be > "

private:
    const Loggable& logger;
    const char* file;
    const char* function;
    CheckReport* report;
    int stepType;
    int* status;
};
