#include "LanguageMenu.h"

#include "AppFolder.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QSettings>
#include <QTranslator>

namespace
{
const struct
{
    const char* pcCode;
    const char* pcTextId;
} LANGUAGE_NAMES[] = {{"en-US", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_ENGLISH")},
                      {"fr-FR", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_FRENCH")},
                      {"es-ES", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_SPANISH")},
                      {"de-DE", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_GERMAN")},
                      {"sv-SE", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_SWEDISH")},
                      {"it-IT", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_ITALIAN")},
                      {"ja-JP", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_JAPONESE")},
                      {"zh-CN", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_CHINESE")},
                      {"pl-PL", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_POLISH")},
                      {"ru-RU", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_RUSSIAN")},
                      {"pt-PT", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_PORTUGESE")},
                      {"nl-NL", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_DUTCH")},
                      {"pt-BR", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_BRAZIL")},
                      {"ko-KR", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_KOREAN")},
                      {"fa-IR", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_PERSIAN")},
                      {"cs-CZ", QT_TRANSLATE_NOOP("LanguageMenu", "DCT_MOT_CZECH")}};
} // namespace

LanguageMenu::LanguageMenu(QWidget* parent)
    : QMenu(parent), m_settingsFile(AppFolder::resolve("kvrBarSettings.ini", AppFolder::ForWrite)),
      m_pSettings(new QSettings(m_settingsFile.path(), QSettings::IniFormat))
{
    if (m_settingsFile.outcome() != SettingsFile::Outcome::Used)
    {
        qWarning().noquote() << "LanguageMenu::LanguageMenu :" << m_settingsFile.logLine();
    }
    // Every section read before the lookup.
    SettingsFile::keysNotFound(*m_pSettings);
    setObjectName("LanguageMenu");
    m_pActionGroup = new QActionGroup(parent);
    m_pActionGroup->setExclusive(true);
    loadTranslations();
    const QString sSaved = m_pSettings->value("Lang").toString();
    if (!sSaved.isEmpty())
    {
        setLanguage(sSaved);
    }
    else
    {
        setLanguage("en-US");
        m_pSettings->setValue("Lang", "en-US");
        m_pSettings->sync();
    }
    for (auto it = m_mapActions.constBegin(); it != m_mapActions.constEnd(); ++it)
    {
        if (it.value() == m_sCurrentLanguage && m_mapTranslators.value(it.value()) != nullptr)
        {
            // One entry checked even when two files gave the code: the one of the
            // translator that the table kept.
            it.key()->setChecked(true);
            break;
        }
    }
}

LanguageMenu::~LanguageMenu()
{
    delete m_pSettings;
}

QString LanguageMenu::codeOfFile(const QString& sBaseName)
{
    const QStringList parts = sBaseName.split('-');
    if (parts.size() < 2)
    {
        return QString();
    }
    return parts.at(parts.size() - 2).toLower() + "-" + parts.last().toUpper();
}

QString LanguageMenu::languageName(const QString& sCode) const
{
    for (const auto& language : LANGUAGE_NAMES)
    {
        if (sCode == QLatin1String(language.pcCode))
        {
            return QCoreApplication::translate("LanguageMenu", language.pcTextId);
        }
    }
    return QString();
}

void LanguageMenu::loadTranslations()
{
    const QString sFolder = AppFolder::path() + "/translations/";
    qDebug() << "LanguageMenu::loadTranslations " << sFolder;
    const QFileInfoList files =
        QDir(sFolder).entryInfoList(QStringList() << "*-*.qm", QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& file : files)
    {
        const QString sBaseName = file.fileName().section('.', 0, 0);
        qDebug() << "LanguageMenu::loadTranslations : file :" << sBaseName;
        const QString sCode = codeOfFile(sBaseName);
        if (sCode.isEmpty())
        {
            continue;
        }
        QTranslator* pTranslator = new QTranslator(QCoreApplication::instance());
        if (!pTranslator->load(file.absoluteFilePath()))
        {
            delete pTranslator;
            continue;
        }
        qDebug() << "LanguageMenu::loadTranslations : locale :" << sCode;
        m_mapTranslators.insert(sCode, pTranslator);
        addLanguageAction(sCode);
        qDebug() << "nb translators = " << m_mapTranslators.size();
    }
}

void LanguageMenu::addLanguageAction(const QString& sCode)
{
    QAction* pAction = new QAction(parentWidget());
    pAction->setObjectName("LanguageMenu-" + sCode);
    pAction->setText(languageName(sCode));
    m_mapActions.insert(pAction, sCode);
    pAction->setCheckable(true);
    addAction(pAction);
    m_pActionGroup->addAction(pAction);
    connect(pAction, &QAction::triggered, this, &LanguageMenu::onLanguageChange);
}

void LanguageMenu::setLanguage(const QString& sCode)
{
    if (m_pCurrentTranslator != nullptr)
    {
        qDebug() << "LanguageMenu::setLanguage() : setLanguage remove previous";
        QCoreApplication::removeTranslator(m_pCurrentTranslator);
        qDebug() << "translator removed";
    }
    qDebug() << "set translator : " << sCode;
    QTranslator* pTranslator = m_mapTranslators.value(sCode, nullptr);
    qDebug() << "test found";
    m_pCurrentTranslator = pTranslator;
    qDebug() << "translator setted";
    if (m_pCurrentTranslator == nullptr)
    {
        m_pCurrentTranslator = m_mapTranslators.value("en-US", nullptr);
    }
    if (m_pCurrentTranslator == nullptr)
    {
        return;
    }
    m_sCurrentLanguage = sCode;
    qDebug() << "install translator";
    QCoreApplication::installTranslator(m_pCurrentTranslator);
    m_pSettings->setValue("Lang", sCode);
    m_pSettings->sync();
}

void LanguageMenu::onLanguageChange()
{
    QAction* pAction = qobject_cast<QAction*>(sender());
    if (pAction != nullptr && m_mapActions.contains(pAction))
    {
        setLanguage(m_mapActions.value(pAction));
    }
}

void LanguageMenu::changeEvent(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange)
    {
        for (QAction* pAction : actions())
        {
            pAction->setText(languageName(m_mapActions.value(pAction)));
        }
        setTitle(QCoreApplication::translate("LanguageMenu", "DCT_MOT_LANGUAGE"));
    }
    QMenu::changeEvent(pEvent);
}
