#pragma once

#include <QString>

// The customisation of one installation, read once at start from the enciphered file
// "ovikconfig.cfg" of the current directory; the program never writes it. One record
// per process, from createInstance() to deleteInstance(); GUI thread only.
class SettingsCustom
{
public:
    static void createInstance();
    // The record, or null when none was created.
    static SettingsCustom* Instance();
    static void deleteInstance();

    // Reads the file; without it, or with an unreadable one, every value keeps its default.
    void load();
    void trace() const;

    QString getApplicationTitle() const { return m_sApplicationTitle; }
    bool isAccelerationRampUpDisplayed() const { return m_bDisplayAccelerationRampUp; }
    int getToolAccessoryRight() const { return m_iToolAccessoryRight; }

    // The pass phrase of the file: the installation's setting "Custom_Settings/Pass_phrase"
    // when the settings hold one, else the phrase the files in circulation use. It is
    // read only, never written or logged.
    static QString passPhrase();

private:
    SettingsCustom() = default;

    QString m_sApplicationTitle;
    bool m_bDisplayAccelerationRampUp = false;
    int m_iToolAccessoryRight = 8;

    static SettingsCustom* s_pInstance;
};
