#pragma once

#include <QCoreApplication>
#include <QTranslator>

// The installed English translation, for as long as a case checks that a message is
// written out in words rather than shown as its id.
class EnglishTexts
{
public:
    EnglishTexts()
    {
        m_bLoaded = m_translator.load(OVIK_BIN_DIR "/translations/en-US.qm");
        if (m_bLoaded)
            QCoreApplication::installTranslator(&m_translator);
    }
    ~EnglishTexts() { QCoreApplication::removeTranslator(&m_translator); }
    EnglishTexts(const EnglishTexts&) = delete;
    EnglishTexts& operator=(const EnglishTexts&) = delete;

    bool loaded() const { return m_bLoaded; }

private:
    QTranslator m_translator;
    bool m_bLoaded = false;
};
