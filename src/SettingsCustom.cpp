#include "SettingsCustom.h"

#include "AppFolder.h"
#include "BasicCrypt.h"
#include "IniParser.h"
#include "SettingsNumber.h"
#include "ShortFuncInfo.h"
#include "SoftSettings.h"

#include <QDebug>
#include <QFileInfo>
#include <QSettings>
#include <QTextStream>

SettingsCustom* SettingsCustom::s_pInstance = nullptr;

namespace
{
const char* const kFileName = "ovikconfig.cfg";
const char* const kPassPhraseKey = "Custom_Settings/Pass_phrase";
const char* const kDefaultPassPhrase = "PumaRinoStackTolveBexa";
} // namespace

void SettingsCustom::createInstance()
{
    if (s_pInstance == nullptr)
    {
        s_pInstance = new SettingsCustom();
    }
}

SettingsCustom* SettingsCustom::Instance()
{
    return s_pInstance;
}

void SettingsCustom::deleteInstance()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

QString SettingsCustom::passPhrase()
{
    SoftSettings* settings = SoftSettings::getInstance();
    QSettings* storage = settings != nullptr ? settings->getQSettings() : nullptr;
    if (storage == nullptr)
    {
        return kDefaultPassPhrase;
    }
    return storage->value(kPassPhraseKey, kDefaultPassPhrase).toString();
}

void SettingsCustom::load()
{
    m_sApplicationTitle = QString();
    m_bDisplayAccelerationRampUp = false;
    m_iToolAccessoryRight = 8;

    const QString path = AppFolder::resolve(QFileInfo(kFileName).absoluteFilePath(), AppFolder::ForRead);
    if (!QFileInfo::exists(path))
    {
        return;
    }

    QString text;
    BasicCrypt crypt(passPhrase());
    crypt.setCompressionPolicy(CryptEngine::CompressAlways);
    crypt.setIntegrityKind(CryptEngine::IntegrityDigest);
    crypt.readCryptFile(kFileName, text);

    QTextStream stream(&text, QIODevice::ReadOnly);
    IniParser parser;
    if (parser.parse(stream))
    {
        m_sApplicationTitle = parser.getValue("Application/Title", m_sApplicationTitle).toString();
        m_bDisplayAccelerationRampUp =
            parser.getValue("Display/Acceleration_ramp_up", m_bDisplayAccelerationRampUp).toBool();
        m_iToolAccessoryRight =
            SettingsNumber::toInt(parser.getValue("Acces_Right/ToolAccessory", m_iToolAccessoryRight));
    }
    else
    {
        qCritical() << shortFuncInfo("void SettingsCustom::load()")
                    << "Unable to read custom settings file : " << kFileName;
    }
}

void SettingsCustom::trace() const
{
    qDebug() << shortFuncInfo("void SettingsCustom::trace()")
             << "Application title : " << m_sApplicationTitle;
    qDebug() << shortFuncInfo("void SettingsCustom::trace()")
             << "Display acceleration ramp up : " << (m_bDisplayAccelerationRampUp ? "true" : "false");
}
