#include "ForbiddenCommPorts.h"

QStringList getForbiddenCommPorts()
{
    QStringList list;
    for (const char* port : {"4545", "6575", "6576", "6660", "7660", "6950", "7950", "6677", "6678",
                             "7677", "7678", "10001", "10002", "10005", "10006", "63130", "63131"})
    {
        list.append(QString::fromLatin1(port));
    }
    return list;
}
