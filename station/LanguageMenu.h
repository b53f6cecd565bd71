#pragma once

#include "SettingsFile.h"

#include <QMap>
#include <QMenu>
#include <QString>

class QAction;
class QActionGroup;
class QSettings;
class QTranslator;

// The station's language menu: one checkable entry per translation file found in the
// application's "translations" folder; picking one installs that translation and
// remembers it under "Lang" in kvrBarSettings.ini. Translators belong to the
// application object, entries and their group to the parent widget. GUI thread only.
class LanguageMenu : public QMenu
{
    Q_OBJECT
public:
    explicit LanguageMenu(QWidget* parent);
    ~LanguageMenu() override;

    void setLanguage(const QString& sCode);
    QString languageName(const QString& sCode) const;
    QString currentLanguage() const { return m_sCurrentLanguage; }
    // What became of kvrBarSettings.ini when the menu opened it (a file it cannot read
    // is set aside or left as it is, with a warning line).
    const SettingsFile& settingsFile() const { return m_settingsFile; }
    // The language code of a translation file's base name, empty when it has none.
    static QString codeOfFile(const QString& sBaseName);

public slots:
    void onLanguageChange();

protected:
    void changeEvent(QEvent* pEvent) override;

private:
    void loadTranslations();
    void addLanguageAction(const QString& sCode);

    QMap<QAction*, QString> m_mapActions;
    QActionGroup* m_pActionGroup;
    QTranslator* m_pCurrentTranslator = nullptr;
    QMap<QString, QTranslator*> m_mapTranslators;
    QString m_sCurrentLanguage;
    // Declared before the settings, which it outlives.
    SettingsFile m_settingsFile;
    QSettings* m_pSettings;
};
