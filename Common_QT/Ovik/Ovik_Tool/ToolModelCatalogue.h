#pragma once

#include <QMap>
#include <QString>

// The built-in catalogue of tool models: maximum torque, reduced-speed flag and part
// number, found by identifier or by model key. One process-wide object, filled at its
// first lookup and unchanged afterwards; GUI thread only, no locking.
class ToolModelCatalogue
{
public:
    struct Model
    {
        QString sName;
        QString sKey;
        QString sPartNumber;
        float fMaxTorque = 0.0f; // N.m
        qint32 iId = -1;
        bool bReducedSpeed = false;
    };

    // Null when the model is not in the catalogue.
    static const Model* findByName(const QString& sText);
    static const Model* findById(int iId);

    // Creates or replaces the record of the identifier.
    static void addModel(const QString& sName, const QString& sPartNumber, float fMaxTorque,
                         bool bReducedSpeed, int iId);
    // Adds the built-in models when the catalogue is empty.
    static void fill();

private:
    static ToolModelCatalogue& instance();

    QMap<qint32, Model> m_byId;
    QMap<QString, qint32> m_byKey;
};
