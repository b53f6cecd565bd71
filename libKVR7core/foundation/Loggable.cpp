#include "Loggable.h"

#include "LogTool.h"

#include <cstdio>
#include <cstring>
#include <mutex>

namespace
{
APIAdapterToOSForLoggable* g_sink = nullptr;
std::once_flag g_sinkOnce;

// Formats one value the way the value overloads of log() print it.
template <typename T> std::string format(const char* fmt, T value)
{
    char buffer[19 + 1];
    std::snprintf(buffer, sizeof buffer, fmt, value);
    return buffer;
}
} // namespace

Loggable::Loggable()
{
    // The sink is created once, whichever thread constructs the first Loggable.
    std::call_once(g_sinkOnce, [] { g_sink = new APIAdapterToConsoleForLoggable(); });
    itsAPIAdapterToOSForLoggable = g_sink;
}

Loggable::Loggable(const Loggable&) : Loggable() {}

Loggable::LoggableState& Loggable::state()
{
    // Never destroyed: a thread that ends while the process exits may still log.
    static LoggableState* s = new LoggableState();
    return *s;
}

int Loggable::getLogLevel() { return state().getLevel(); }
void Loggable::setLogLevel(int level) { state().setLevel(level); }
bool Loggable::isLogEnabled() { return state().isEnabled(); }
APIAdapterToOSForLoggable* Loggable::getLogSink() { return g_sink; }

const char* Loggable::baseName(const char* path)
{
    if (!path)
        return "";
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

void Loggable::writeEntry(int level, const std::string& prefix, const char* file, int line, bool enabled,
                    const char* function, const std::string& message) const
{
    if (!isLogEnabled() || !enabled || !itsAPIAdapterToOSForLoggable)
        return;
    std::string text = prefix;
    text += file ? file : "";
    text += "|L";
    text += std::to_string(line);
    text += "|";
    text += function ? function : "";
    text += "|";
    text += message;
    if (!itsAPIAdapterToOSForLoggable->write(text, level))
    {
        std::printf("%s%d\n", text.c_str(), level);
        std::fflush(stdout);
    }
}

void Loggable::log(int level, const char* file, int line, bool enabled, const char* function,
                   const std::string& message) const
{
    writeEntry(level, std::string(), file, line, enabled, function, message);
}

void Loggable::log(int level, const char* file, int line, bool enabled, const char* function) const
{
    writeEntry(level, std::string(), file, line, enabled, function, std::string());
}

void Loggable::log(int level, const char* file, int line, bool enabled, const char* function, bool value) const
{
    writeEntry(level, std::string(), file, line, enabled, function, value ? "true" : "false");
}

void Loggable::log(int level, const char* file, int line, bool enabled, const char* function, int value) const
{
    writeEntry(level, std::string(), file, line, enabled, function, format("%d", value));
}

void Loggable::log(int level, const char* file, int line, bool enabled, const char* function, long value) const
{
    writeEntry(level, std::string(), file, line, enabled, function, format("%ld", value));
}

void Loggable::log(int level, const char* file, int line, bool enabled, const char* function,
                   const char* value) const
{
    writeEntry(level, std::string(), file, line, enabled, function, value ? value : "");
}

void Loggable::log(int level, const char* file, int line, bool enabled, const char* function, double value) const
{
    writeEntry(level, std::string(), file, line, enabled, function, format("%f", value));
}

void Loggable::log(int level, const char* file, int line, bool enabled, const char* function,
                   const void* value) const
{
    writeEntry(level, std::string(), file, line, enabled, function, format("%p", value));
}

void Loggable::logWithInfos(int level, const char* file, int line, bool enabled, const char* function,
                            const ILogInfos& infos, const std::string& message) const
{
    writeEntry(level, infos.getLogPrefix(), file, line, enabled, function, message);
}

const char* APIAdapterToConsoleForLoggable::levelToText(int level)
{
    static const char* const names[] = {"SHUTDOWN", "CRITICAL", "ERROR",  "WARNING",
                                        "NOTICE",   "INFO",     "DEBUG1", "DEBUG2"};
    return (level >= 0 && level <= 7) ? names[level] : "";
}

bool APIAdapterToConsoleForLoggable::write(const std::string& text, int level)
{
    std::printf("%s | %s\n", levelToText(level), text.c_str());
    std::fflush(stdout);
    return true;
}
