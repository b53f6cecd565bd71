#pragma once

#include <atomic>
#include <sstream>
#include <string>

class APIAdapterToOSForLoggable;
class ILogInfos;

// Virtual base of every core-library class that reports anything. Lines go to
// one process-wide sink; callers filter by level before building any text
// (see KVR7_LOG), so log() itself does not test the level.
class Loggable
{
public:
    enum LogLevel
    {
        SHUTDOWN = 0,
        CRITICAL = 1,
        ERROR = 2,
        WARNING = 3,
        NOTICE = 4,
        INFO = 5,
        DEBUG1 = 6,
        DEBUG2 = 7
    };

    // The process-wide switch and threshold, read by every thread that logs.
    class LoggableState
    {
    public:
        LoggableState() = default;
        virtual ~LoggableState() = default;
        bool isEnabled() const { return bEnabled.load(std::memory_order_relaxed); }
        void setEnabled(bool b) { bEnabled.store(b, std::memory_order_relaxed); }
        int getLevel() const { return eLevel.load(std::memory_order_relaxed); }
        void setLevel(int level) { eLevel.store(level, std::memory_order_relaxed); }

    private:
        std::atomic<bool> bEnabled{true};
        std::atomic<int> eLevel{WARNING};
    };

    Loggable();
    Loggable(const Loggable&);
    Loggable& operator=(const Loggable&) { return *this; }
    virtual ~Loggable() = default;

    void log(int level, const char* file, int line, bool enabled, const char* function,
             const std::string& message) const;
    void log(int level, const char* file, int line, bool enabled, const char* function) const;
    void log(int level, const char* file, int line, bool enabled, const char* function, bool value) const;
    void log(int level, const char* file, int line, bool enabled, const char* function, int value) const;
    void log(int level, const char* file, int line, bool enabled, const char* function, long value) const;
    void log(int level, const char* file, int line, bool enabled, const char* function, const char* value) const;
    void log(int level, const char* file, int line, bool enabled, const char* function, double value) const;
    void log(int level, const char* file, int line, bool enabled, const char* function, const void* value) const;

    void logWithInfos(int level, const char* file, int line, bool enabled, const char* function,
                      const ILogInfos& infos, const std::string& message) const;

    static int getLogLevel();
    static void setLogLevel(int level);
    static bool isLogEnabled();
    static APIAdapterToOSForLoggable* getLogSink();
    static LoggableState& state();

    void onDestroy() {}

    // File name without its folders, for log lines.
    static const char* baseName(const char* path);

private:
    void writeEntry(int level, const std::string& prefix, const char* file, int line, bool enabled,
              const char* function, const std::string& message) const;

    APIAdapterToOSForLoggable* itsAPIAdapterToOSForLoggable;
};

// Abstract sink of the core log.
class APIAdapterToOSForLoggable
{
public:
    virtual ~APIAdapterToOSForLoggable() = default;
    // True when the line was taken.
    virtual bool write(const std::string& text, int level) = 0;
};

// The sink of this system: standard output, "<LEVEL> | <line>".
class APIAdapterToConsoleForLoggable : public APIAdapterToOSForLoggable
{
public:
    bool write(const std::string& text, int level) override;
    static const char* levelToText(int level);
};

// Builds and writes a core log line only when the threshold wants it.
// Usage inside a Loggable: KVR7_LOG(Loggable::ERROR, "itsX is NULL !" << n);
// KVR7_LOG_AT names the source file and function of the line itself.
#define KVR7_LOG_AT(object, level, file, function, stream_expr)                                              \
    do                                                                                                       \
    {                                                                                                        \
        if (Loggable::getLogLevel() >= (level))                                                              \
        {                                                                                                    \
            std::ostringstream kvr7LogStream_;                                                               \
            kvr7LogStream_ << stream_expr;                                                                   \
            (object).log((level), (file), __LINE__, true, (function), kvr7LogStream_.str());                 \
        }                                                                                                    \
    } while (0)
#define KVR7_LOG_WITH(object, level, stream_expr)                                                            \
    KVR7_LOG_AT(object, level, Loggable::baseName(__FILE__), __func__, stream_expr)
#define KVR7_LOG(level, stream_expr) KVR7_LOG_WITH(*this, level, stream_expr)
