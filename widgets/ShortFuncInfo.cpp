#include "ShortFuncInfo.h"

#include <QLoggingCategory>
#include <QString>
#include <cstring>

namespace
{
constexpr std::size_t kMaxCopied = 255;
// Room for the copied text, the ")" that may follow its last character, and the end mark.
constexpr std::size_t kBufferSize = kMaxCopied + 2;
} // namespace

const char* shortFuncInfo(const char* signature)
{
    // One buffer per thread: the Wi-Fi jobs and the dock link log from their own threads.
    thread_local char buffer[kBufferSize];
    buffer[0] = '\0';
    if (signature == nullptr)
    {
        return buffer;
    }

    const char* start = signature;
    if (std::strncmp(start, "virtual", 7) == 0)
    {
        start += (start[7] != '\0') ? 8 : 7;
    }
    else if (std::strncmp(start, "static", 6) == 0)
    {
        start += (start[6] != '\0') ? 7 : 6;
    }

    // Drop the return type: everything up to a blank that comes before the "(".
    const char* paren = std::strchr(start, '(');
    if (paren != nullptr)
    {
        const char* blank = std::strchr(start, ' ');
        if (blank != nullptr && blank < paren)
        {
            start = blank + 1;
        }
    }

    std::strncpy(buffer, start, kMaxCopied);
    buffer[kMaxCopied] = '\0';

    char* open = std::strchr(buffer, '(');
    if (open != nullptr)
    {
        open[1] = ')';
        open[2] = '\0';
    }
    return buffer;
}

void reportAssert(const char* condition, const char* sourceFile, int line)
{
    QString message =
        QString("Assert failed : File %1, Line %2").arg(QString::fromLatin1(sourceFile)).arg(line);
    if (condition != nullptr)
    {
        message += "\n" + QString::fromUtf8(condition);
    }
    QMessageLogger(nullptr, 0, nullptr, "default").critical().noquote() << message;
}
