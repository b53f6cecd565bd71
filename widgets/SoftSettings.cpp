/*
 * Keeps the program's language, measurement units and curve colours, and converts values to the
 * chosen torque unit. The constructor loads the translations and sets the base units;
 * switchLanguage() then installs one of the loaded translators. A unit change goes to memory
 * first, then to the settings under the key from unitKey(), then out as unitChanged(), so a
 * receiver that asks again gets the new unit. Torque values come in as Nm and are scaled by the
 * unit held in m_iUnits.
 */
#include "SoftSettings.h"

#include "AppFolder.h"
#include "ShortFuncInfo.h"
#include "TorqueUnit.h"
#include "Utils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

// Null until setInstance() registers an object, and null again once that object is destroyed.
SoftSettings* SoftSettings::s_pInstance = nullptr;

namespace
{
// Looks a text up in the caller's context first, then among the texts of the shared
// context "QObject": the translation ids are unique across the program, so one
// translation file can serve every class.
class SharedContextTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        // Only a null text means "not found": a translation that exists but is empty is kept. The
        // context test avoids repeating the same lookup.
        if (text.isNull() && qstrcmp(context, kSharedContext) != 0)
        {
            text = QTranslator::translate(kSharedContext, sourceText, disambiguation, n);
        }
        return text;
    }

private:
    static constexpr const char* kSharedContext = "QObject";
};
} // namespace

SoftSettings::SoftSettings() : QObject(nullptr)
{
    qRegisterMetaType<eUnitType>("eUnitType");
    // Fills the map of translators but installs none of them; that is left to switchLanguage().
    SoftSettings::loadTranslations();

    m_sUnitTypeTexts[UNIT_TYPE_TIME] = tr("DCT_MOT_TIME");
    m_sUnitTypeTexts[UNIT_TYPE_ANGLE] = tr("DCT_MOT_ANGLE");
    m_sUnitTypeTexts[UNIT_TYPE_TORQUE] = tr("DCT_MOT_TORQUE");
    m_sUnitTypeTexts[UNIT_TYPE_CURRENT] = tr("DCT_MOT_CURRENT");
    m_sUnitTypeTexts[UNIT_TYPE_SPEED] = tr("DCT_MOT_SPEED");

    m_sUnitTexts[UNIT_SEC] = tr("DCT_MOT_SEC");
    m_sUnitTexts[UNIT_DEG] = tr("DCT_MOT_DEG");
    m_sUnitTexts[UNIT_N_M] = tr("DCT_MOT_N_DOT_M");
    m_sUnitTexts[UNIT_KG_M] = tr("DCT_MOT_KG_DOT_M");
    m_sUnitTexts[UNIT_KG_CM] = tr("DCT_MOT_KG_DOT_CM");
    m_sUnitTexts[UNIT_FT_LB] = tr("DCT_MOT_FT_DOT_LB");
    m_sUnitTexts[UNIT_IN_LB] = tr("DCT_MOT_IN_DOT_LB");
    m_sUnitTexts[UNIT_OZ_IN] = tr("DCT_MOT_OZ_DOT_IN");
    m_sUnitTexts[UNIT_DN_M] = tr("DCT_MOT_DN_DOT_M");
    m_sUnitTexts[UNIT_N_CM] = tr("DCT_MOT_N_DOT_CM");
    m_sUnitTexts[UNIT_A] = tr("DCT_MOT_A");
    m_sUnitTexts[UNIT_RPM] = tr("DCT_MOT_RPM");

    // Every quantity starts in its base unit; a quantity without units has none (-1).
    for (int& unit : m_iUnits)
    {
        // getUnit() hands this -1 on as "no unit", and getUnitText() turns it into an empty text.
        unit = -1;
    }
    m_iUnits[UNIT_TYPE_TIME] = UNIT_SEC;
    m_iUnits[UNIT_TYPE_ANGLE] = UNIT_DEG;
    m_iUnits[UNIT_TYPE_TORQUE] = UNIT_N_M;
    m_iUnits[UNIT_TYPE_CURRENT] = UNIT_A;
    m_iUnits[UNIT_TYPE_SPEED] = UNIT_RPM;

    // The index is the eCurveType value, so the order of these entries must follow that enum.
    m_curveColors[0] = QColor(80, 40, 0);
    m_curveColors[1] = QColor(0, 0, 255);
    m_curveColors[2] = QColor(0, 0, 255);
    m_curveColors[3] = QColor(0, 142, 142);
    m_curveColors[4] = QColor(0, 142, 142);
    m_curveColors[5] = QColor(160, 80, 0);
    m_curveColors[6] = QColor(255, 140, 0);
    m_curveColors[7] = QColor(0, 0, 255);
    m_curveColors[8] = QColor(Qt::darkMagenta);
    m_curveColors[9] = QColor(Qt::red);
    m_curveColors[10] = QColor(0, 142, 142);
    m_curveColors[11] = QColor(Qt::darkYellow);
}

SoftSettings::~SoftSettings()
{
    // QTranslator's destructor takes it out of the application if it is still installed. The other
    // loaded translators are children of the application object and go with it.
    delete m_pCurrentTranslator.data();
    // Another object may have been registered meanwhile; its registration must survive this one's
    // end.
    if (s_pInstance == this)
    {
        s_pInstance = nullptr;
    }
}

SoftSettings* SoftSettings::getInstance()
{
    return s_pInstance;
}

// Only stores the pointer: a previously registered object is not deleted.
void SoftSettings::setInstance(SoftSettings* pSettings)
{
    s_pInstance = pSettings;
}

void SoftSettings::loadTranslations()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr)
    {
        qWarning() << shortFuncInfo(Q_FUNC_INFO) << "no application object, no translation loaded";
        return;
    }
    const QDir folder(AppFolder::path() + "/translations/");
    const QFileInfoList files =
        folder.entryInfoList(QStringList() << "*-*.qm", QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& file : files)
    {
        // The last two parts form the code, whatever precedes them: "soft-fr-fr.qm" and "fr-FR.qm"
        // both give "fr-FR".
        const QStringList parts = file.baseName().split('-', Qt::KeepEmptyParts);
        if (parts.size() < 2)
        {
            // The dash was after the first dot: no language code in the name.
            qWarning() << shortFuncInfo(Q_FUNC_INFO) << "no language code in the name of" << file.fileName();
            continue;
        }
        const QString code = parts.at(parts.size() - 2).toLower() + "-" + parts.last().toUpper();
        auto* translator = new SharedContextTranslator(app);
        if (translator->load(file.absoluteFilePath()))
        {
            // Files come sorted by name, so when two give the same code the later one takes the
            // place in the map.
            m_mapTranslators.insert(code, translator);
        }
        else
        {
            qWarning() << shortFuncInfo(Q_FUNC_INFO) << "unreadable translation" << file.absoluteFilePath();
            delete translator;
        }
    }
}

// The locale must have the form of the map's keys, such as "fr-FR": "fr-fr" matches none and falls
// back to "en-US".
void SoftSettings::switchLanguage(const QString& locale)
{
    qDebug() << "Language::setLanguage() : language :" << locale;
    if (m_pCurrentTranslator != nullptr)
    {
        // Qt searches all installed translators, so a former language left in place would still
        // supply the texts the new one lacks.
        QCoreApplication::removeTranslator(m_pCurrentTranslator);
    }
    qDebug() << "set translator : " << locale;
    m_pCurrentTranslator = nullptr;

    QTranslator* translator = m_mapTranslators.value(locale, nullptr);
    if (translator != nullptr)
    {
        m_sLanguage = locale;
    }
    else
    {
        translator = m_mapTranslators["en-US"];
        m_sLanguage = "en-US";
    }

    if (translator != nullptr)
    {
        // Language and translator are both set before the signal, so that receivers already read
        // the new state. With no translator to install, no signal is sent.
        m_pCurrentTranslator = translator;
        QCoreApplication::installTranslator(translator);
        emit languageChanged();
    }
}

int SoftSettings::getLanguageNumber() const
{
    QString name;
    unsigned number = 1;
    if (!Utils::getLanguageName(m_sLanguage, name, number))
    {
        return 1;
    }
    return int(number);
}

int SoftSettings::getUnit(const int& eUnitType) const
{
    if (eUnitType < 0 || eUnitType >= UNIT_TYPE_COUNT)
    {
        qWarning() << shortFuncInfo(Q_FUNC_INFO) << "unknown unit type" << eUnitType;
        return -1;
    }
    return m_iUnits[eUnitType];
}

Enum_TorqueUnit SoftSettings::getTorqueUnit() const
{
    // The stored unit is a settings code, which TorqueUnit translates into the enum's value.
    return static_cast<Enum_TorqueUnit>(TorqueUnit::fromSettingsCode(unsigned(m_iUnits[UNIT_TYPE_TORQUE])));
}

QString SoftSettings::getUnitTypeText(const eUnitType& unitType) const
{
    // This quantity is given no text of its own in the constructor; its name is joined from those
    // of torque and angle.
    if (unitType == UNIT_TYPE_TORQUE_PER_ANGLE)
    {
        return m_sUnitTypeTexts[UNIT_TYPE_TORQUE] + "/" + m_sUnitTypeTexts[UNIT_TYPE_ANGLE];
    }
    if (unitType < 0 || unitType >= UNIT_TYPE_COUNT)
    {
        return QString();
    }
    return m_sUnitTypeTexts[unitType];
}

QString SoftSettings::getUnitText(const eUnit& unit) const
{
    if (unit < 0 || unit >= UNIT_TEXT_COUNT)
    {
        return QString();
    }
    return m_sUnitTexts[unit];
}

QString SoftSettings::getUnitTextOfType(const eUnitType& unitType) const
{
    if (unitType == UNIT_TYPE_TORQUE_PER_ANGLE)
    {
        // Follows the chosen torque unit: after a change from UNIT_N_M to UNIT_FT_LB, only the
        // part before the "/" differs.
        return getUnitText(eUnit(m_iUnits[UNIT_TYPE_TORQUE])) + "/" +
               getUnitText(eUnit(m_iUnits[UNIT_TYPE_ANGLE]));
    }
    if (unitType == UNIT_TYPE_P)
    {
        return "P";
    }
    if (unitType < 0 || unitType >= UNIT_TYPE_COUNT)
    {
        return QString();
    }
    return getUnitText(eUnit(m_iUnits[unitType]));
}

double SoftSettings::convertValue(double value, const eUnitType& unitType) const
{
    // The torque unit is passed for every type, since convertValueToUnit() ignores it for those
    // that are not torque.
    return convertValueToUnit(value, unitType, eUnit(m_iUnits[UNIT_TYPE_TORQUE]));
}

void SoftSettings::convertValues(double* values, int count, const eUnitType& unitType) const
{
    if (values == nullptr)
    {
        if (count > 0)
        {
            qWarning() << shortFuncInfo(Q_FUNC_INFO) << "no values to convert";
        }
        return;
    }
    for (int i = 0; i < count; ++i)
    {
        // The results overwrite the input, so the array must hold base-unit values: a second call
        // would scale torques twice.
        values[i] = convertValue(values[i], unitType);
    }
}

double SoftSettings::convertValueToUnit(double value, const eUnitType& unitType, const eUnit& unit)
{
    // Torque per angle takes the plain torque factor, because degrees are the only angle unit and
    // the divisor never changes.
    if (unitType == UNIT_TYPE_TORQUE || unitType == UNIT_TYPE_TORQUE_PER_ANGLE)
    {
        return TorqueUnit::fromNmBySettingsCode(value, unsigned(unit));
    }
    return value;
}

// A negative index asks for the type's single colour, any other for an entry of its list. Past the
// list's end the single colour serves again: with two entries, index 2 gives
// m_curveColors[curveType].
QColor SoftSettings::getCurveColorByType(const eCurveType& curveType, int index)
{
    static const char* const kSignature = "QColor SoftSettings::getCurveColorByType(const eCurveType&, int)";
    if (curveType < CURVE_TYPE_FIRST || curveType > CURVE_TYPE_LAST)
    {
        qWarning() << kSignature << "Unknown curve type";
        return QColor(255, 0, 0);
    }
    if (index < 0)
    {
        return m_curveColors[curveType];
    }
    // The last type has a single colour but no list, so it must be turned away before the lists
    // are indexed.
    if (curveType == CURVE_TYPE_LAST)
    {
        qWarning() << kSignature << "Unmanaged curve type";
        return QColor(255, 0, 0);
    }
    const QList<QColor>& list = m_curveColorLists[curveType];
    return index < list.size() ? list.at(index) : m_curveColors[curveType];
}

// These names are what the settings file holds; renaming one would orphan the units already saved.
// An empty result tells changeUnit() to save nothing.
QString SoftSettings::unitKey(int unitType)
{
    switch (unitType)
    {
    case UNIT_TYPE_TIME:
        return "UNIT_TIME";
    case UNIT_TYPE_ANGLE:
        return "UNIT_ANGLE";
    case UNIT_TYPE_TORQUE:
        return "UNIT_TORQUE";
    case UNIT_TYPE_CURRENT:
        return "UNIT_CURRENT";
    case UNIT_TYPE_SPEED:
        return "UNIT_SPEED";
    default:
        return QString();
    }
}

bool SoftSettings::isUnitOfType(int unit, int unitType)
{
    switch (unitType)
    {
    case UNIT_TYPE_TIME:
        return unit == UNIT_SEC;
    case UNIT_TYPE_ANGLE:
        return unit == UNIT_DEG;
    case UNIT_TYPE_TORQUE:
        // Relies on the torque units standing together in eUnit, from UNIT_N_M to UNIT_N_CM; a
        // unit of another quantity placed between them would be accepted here.
        return unit >= UNIT_N_M && unit <= UNIT_N_CM;
    case UNIT_TYPE_CURRENT:
        return unit == UNIT_A;
    case UNIT_TYPE_SPEED:
        return unit == UNIT_RPM || unit == UNIT_PERCENT;
    default:
        return false;
    }
}

void SoftSettings::changeUnit(eUnitType unitType, eUnit unit)
{
    QSettings* settings = getQSettings();
    // Without settings the change is dropped altogether: the unit in memory stays and no signal is
    // sent.
    if (settings == nullptr)
    {
        return;
    }
    if (unitType < 0 || unitType >= UNIT_TYPE_COUNT)
    {
        qWarning() << shortFuncInfo(Q_FUNC_INFO) << "unknown unit type" << int(unitType);
        return;
    }
    // The unit is expected to belong to the type, as isUnitOfType() tells. It is set before the
    // signal so that receivers converting values at once use it.
    m_iUnits[unitType] = unit;
    const QString key = unitKey(unitType);
    if (!key.isEmpty())
    {
        settings->setValue(key, int(unit));
    }
    emit unitChanged(unitType);
}

// Goes the opposite way to getTorqueUnit(), from the enum to a stored unit, with one method for
// each. A value without a case is only logged and the current unit stays.
void SoftSettings::changeTorqueUnit(Enum_TorqueUnit eTorqueUnit)
{
    switch (eTorqueUnit)
    {
    case TORQUE_UNIT_N_M:
        changeTorqueUnitTo_N_M();
        break;
    case TORQUE_UNIT_FT_LB:
        changeTorqueUnitTo_FT_LB();
        break;
    case TORQUE_UNIT_IN_LB:
        changeTorqueUnitTo_IN_LB();
        break;
    case TORQUE_UNIT_KG_M:
        changeTorqueUnitTo_KG_M();
        break;
    case TORQUE_UNIT_KG_CM:
        changeTorqueUnitTo_KG_CM();
        break;
    case TORQUE_UNIT_OZ_IN:
        changeTorqueUnitTo_OZ_IN();
        break;
    case TORQUE_UNIT_DN_M:
        changeTorqueUnitTo_DN_M();
        break;
    case TORQUE_UNIT_N_CM:
        changeTorqueUnitTo_N_CM();
        break;
    default:
        qDebug() << "SoftSettings::changeTorqueUnit unused Enum_TorqueUnit " << int(eTorqueUnit);
        break;
    }
}
