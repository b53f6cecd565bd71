#pragma once

#include "CryptEngine.h"

#include <QString>

// Reads and writes whole enciphered settings files under a key derived from a pass
// phrase that the caller holds. Lives for one read or one save; the outcome is
// errorCode(). The pass phrase itself is never kept or logged.
class BasicCrypt : public CryptEngine
{
public:
    explicit BasicCrypt(const QString& sPassPhrase);

    void readCryptFile(const QString& sFileName, QString& sText);
    // Replaces the file only once its new content is complete.
    void writeCryptFile(const QString& sFileName, QString& sText);

    void encryptFile(const QString& sPlainFileName, const QString& sCipherFileName);
    void decryptFile(const QString& sCipherFileName, const QString& sPlainFileName);

private:
    // Error code 4 and the log line when the file cannot be opened.
    bool readWhole(const char* signature, const QString& sFileName, QByteArray& content);
    void replaceWhole(const char* signature, const QString& sFileName, const QByteArray& content);
};
