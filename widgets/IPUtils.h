#pragma once

#include <QObject>
#include <QString>

class myLineEdit;
class QLabel;
class QLineEdit;
class QWidget;

// Checks of controller network addresses and the feedback on their fields.
class IPUtils : public QObject
{
    Q_OBJECT
public:
    static int checkAddress(const QString& sAddress, bool bCheckLoopback);
    static QString getSAddressError(int iCode);
    static bool checkAddressField(myLineEdit* pField, QLabel* pMessage);
    static bool checkAddressesDifferent(myLineEdit* pFirst, QLineEdit* pSecond, QLabel* pMessage);
    static void showAddressError(myLineEdit* pField, QLabel* pMessage, const QString& sText);
    static void showAddressCheckError(myLineEdit* pField, QLabel* pMessage, int iCode);
    static void showAddressErrorMark(myLineEdit* pField, QWidget* pMessage);
    static void clearAddressError(myLineEdit* pField, QWidget* pMessage);
    static int getPrefixLength(const QString& sSubnet);
    static int networkPrefix(const QString& sMask, const QString& sAddress);
    static int networkPrefixOfFields(QLineEdit* pMaskField, QLineEdit* pAddressField);
    static bool isInSubnet(const QString& sAddress, const QString& sSubnet, int iPrefixLength);
};
