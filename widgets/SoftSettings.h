#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>

class QSettings;

// Physical quantities; index of the unit choices and of their names.
enum eUnitType
{
    UNIT_TYPE_TIME = 0,
    UNIT_TYPE_ANGLE = 1,
    UNIT_TYPE_TORQUE = 2,
    UNIT_TYPE_CURRENT = 3,
    UNIT_TYPE_SPEED = 4,
    UNIT_TYPE_TORQUE_PER_ANGLE = 5,
    UNIT_TYPE_P = 7,
    UNIT_TYPE_COUNT = 12
};

Q_DECLARE_METATYPE(eUnitType)

// Units; 0 to 11 have a text. The speed readers take 12 as percent.
enum eUnit
{
    UNIT_SEC = 0,
    UNIT_DEG = 1,
    UNIT_N_M = 2,
    UNIT_KG_M = 3,
    UNIT_KG_CM = 4,
    UNIT_FT_LB = 5,
    UNIT_IN_LB = 6,
    UNIT_OZ_IN = 7,
    UNIT_DN_M = 8,
    UNIT_N_CM = 9,
    UNIT_A = 10,
    UNIT_RPM = 11,
    UNIT_PERCENT = 12,
    UNIT_TEXT_COUNT = 12
};

// Kinds of curves, 0 to 11, each with a default colour.
enum eCurveType
{
    CURVE_TYPE_FIRST = 0,
    CURVE_TYPE_LAST = 11,
    CURVE_TYPE_COUNT = 12
};

// Torque display units in the numbering of the core library's converter; 8 and above
// stand for no unit.
enum Enum_TorqueUnit
{
    TORQUE_UNIT_N_M = 0,
    TORQUE_UNIT_FT_LB = 1,
    TORQUE_UNIT_IN_LB = 2,
    TORQUE_UNIT_KG_M = 3,
    TORQUE_UNIT_KG_CM = 4,
    TORQUE_UNIT_OZ_IN = 5,
    TORQUE_UNIT_DN_M = 6,
    TORQUE_UNIT_N_CM = 7,
    TORQUE_UNIT_NONE = 8
};

// The values of the application settings that the program asks for, without storage:
// the storage-bound operations are pure here. One object per process, reached through
// getInstance(); a subclass registers itself with setInstance() and the pointer is
// cleared when that object goes. GUI thread only.
class SoftSettings : public QObject
{
    Q_OBJECT

public:
    SoftSettings();
    ~SoftSettings() override;

    // The one settings object, or null.
    static SoftSettings* getInstance();

    virtual void loadTranslations();

    // Lists of proposed formats; nothing asks for them here.
    virtual QStringList getDateFormatList() const = 0;
    virtual QStringList getTimeFormatList() const = 0;

    // Further window layouts kept in memory only.
    virtual void changeSplitterState(QByteArray info) { m_baSplitterState = info; }
    virtual void changeHeaderState(QByteArray info) { m_baHeaderState = info; }

    QStringList getLanguageList() const { return m_mapTranslators.keys(); }
    QString getLanguage() const { return m_sLanguage; }
    // Number of the current language in the language table; 1 (English) when unknown.
    int getLanguageNumber() const;

    // The unit chosen for a quantity; -1 for a quantity outside 0 to 11.
    int getUnit(const int& eUnitType) const;
    Enum_TorqueUnit getTorqueUnit() const;
    QString getUnitTypeText(const eUnitType& unitType) const;
    QString getUnitText(const eUnit& unit) const;
    QString getUnitTextOfType(const eUnitType& unitType) const;
    double convertValue(double value, const eUnitType& unitType) const;
    void convertValues(double* values, int count, const eUnitType& unitType) const;
    static double convertValueToUnit(double value, const eUnitType& unitType, const eUnit& unit);
    QColor getCurveColorByType(const eCurveType& curveType, int index);

    QString getDateFormat() const { return m_sDateFormat; }
    QString getTimeFormat() const { return m_sTimeFormat; }
    QString getDateTimeFormat() const { return m_sDateFormat + " " + m_sTimeFormat; }
    QByteArray getGeometry() const { return m_baGeometry; }
    QByteArray getState() const { return m_baState; }
    QString getSoftVersion() const { return m_sSoftVersion; }
    QString getSoftInfo() const { return m_sSoftInfo; }
    QString getLastIp() const { return m_sLastIp; }

    // A version text that nothing in this program sets; empty unless set.
    QString getSoftwareVersion() const { return m_sSoftwareVersion; }
    void setSoftwareVersion(const QString& sVersion) { m_sSoftwareVersion = sVersion; }

signals:
    void unitChanged(eUnitType unitType);
    void languageChanged();
    void dateFormatChanged(QString sFormat);
    void timeFormatChanged(QString sFormat);

public slots:
    virtual void changeDateFormat(QString strDateFormat) = 0;
    virtual void changeTimeFormat(QString strTimeFormat) = 0;
    virtual void deleteDateFormat(QString strDateFormat) = 0;
    virtual void deleteTimeFormat(QString strTimeFormat) = 0;
    virtual void addDateFormat(QString strDateFormat) = 0;
    virtual void addTimeFormat(QString strTimeFormat) = 0;
    virtual void changeLanguage(QString locale) = 0;
    // Null: this class has no storage.
    virtual QSettings* getQSettings() { return nullptr; }
    virtual void changeUnit(eUnitType unitType, eUnit unit);
    virtual void changeTorqueUnit(Enum_TorqueUnit eTorqueUnit);
    virtual void changeTorqueUnitTo_N_M() { changeUnit(UNIT_TYPE_TORQUE, UNIT_N_M); }
    virtual void changeTorqueUnitTo_KG_M() { changeUnit(UNIT_TYPE_TORQUE, UNIT_KG_M); }
    virtual void changeTorqueUnitTo_KG_CM() { changeUnit(UNIT_TYPE_TORQUE, UNIT_KG_CM); }
    virtual void changeTorqueUnitTo_FT_LB() { changeUnit(UNIT_TYPE_TORQUE, UNIT_FT_LB); }
    virtual void changeTorqueUnitTo_IN_LB() { changeUnit(UNIT_TYPE_TORQUE, UNIT_IN_LB); }
    virtual void changeTorqueUnitTo_OZ_IN() { changeUnit(UNIT_TYPE_TORQUE, UNIT_OZ_IN); }
    virtual void changeTorqueUnitTo_DN_M() { changeUnit(UNIT_TYPE_TORQUE, UNIT_DN_M); }
    virtual void changeTorqueUnitTo_N_CM() { changeUnit(UNIT_TYPE_TORQUE, UNIT_N_CM); }
    virtual void changeGeometry(QByteArray info) { m_baGeometry = info; }
    virtual void changeState(QByteArray info) { m_baState = info; }
    virtual void changeLastIp(QString ipAdd) = 0;
    virtual void changeTimeOut(uint timeOut) = 0;

public:
    // The key under which a quantity's unit is stored, or an empty text.
    static QString unitKey(int unitType);
    // Whether a unit may be chosen for a quantity that has a key.
    static bool isUnitOfType(int unit, int unitType);

protected:
    static void setInstance(SoftSettings* pSettings);

    // Installs the translation of the code, or else that of "en-US"; sets m_sLanguage.
    // Storing the choice is left to the caller.
    void switchLanguage(const QString& locale);

    QString m_sDateFormat;
    QString m_sTimeFormat;
    QString m_sLanguage;
    QPointer<QTranslator> m_pCurrentTranslator;
    QMap<QString, QTranslator*> m_mapTranslators;
    int m_iUnits[UNIT_TYPE_COUNT];
    QString m_sUnitTypeTexts[UNIT_TYPE_COUNT];
    QString m_sUnitTexts[UNIT_TEXT_COUNT];
    QByteArray m_baGeometry;
    QByteArray m_baState;
    QColor m_curveColors[CURVE_TYPE_COUNT];
    QString m_sLastIp;
    QString m_sSoftVersion;
    QString m_sSoftInfo;
    QList<QColor> m_curveColorLists[CURVE_TYPE_COUNT - 1];

private:
    QByteArray m_baSplitterState;
    QByteArray m_baHeaderState;
    QString m_sSoftwareVersion;

    static SoftSettings* s_pInstance;
};
