#include "AllowedCharValidator.h"
#include "AlphaNumericValidator.h"
#include "DateFormatValidator.h"
#include "IntegerListValidator.h"
#include "QtPrinters.h"
#include "TorqueValidator.h"
#include "UINTValidator.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace
{
using State = QValidator::State;
constexpr State Inv = QValidator::Invalid;
constexpr State Mid = QValidator::Intermediate;
constexpr State Ok = QValidator::Acceptable;

// Validates text with the cursor at its end, as typing does.
State check(const QValidator& v, QString text)
{
    int pos = text.length();
    return v.validate(text, pos);
}

struct Case
{
    const char* text;
    State expected;
};

void expectAll(const QValidator& v, std::initializer_list<Case> cases)
{
    for (const Case& c : cases)
    {
        EXPECT_EQ(check(v, QString::fromUtf8(c.text)), c.expected) << "text: " << c.text;
    }
}
} // namespace

TEST(UnitValidators, DecimalsShrinkAsTheValueGrows)
{
    TorqueValidator torque(0, 1000, 3, nullptr);
    torque.setNotation(QDoubleValidator::StandardNotation);
    expectAll(torque, {{"9.999", Ok},
                       {"12.50", Ok},
                       {"12.505", Inv},
                       {"150.5", Ok},
                       {"150.55", Inv},
                       {"1000", Ok},
                       {"1000.5", Mid}});
    SpeedValidator speed(0, 100, 3, nullptr);
    expectAll(speed, {{"9.99", Ok}, {"10.5", Inv}, {"10", Ok}});
    TimeValidator time(0, 500, 3, nullptr);
    expectAll(time, {{"150.25", Ok}, {"150.255", Inv}, {"50.125", Ok}});
    AngleValidator angle(0, 2000, 3, nullptr);
    expectAll(angle, {{"999.5", Ok}, {"5.25", Inv}, {"1000.5", Inv}});
    CurrentValidator current(0, 500, 3, nullptr);
    expectAll(current, {{"99.5", Ok}, {"100.5", Inv}});
}

TEST(UnitValidators, CommaIsTakenAsAPointInTheField)
{
    QLineEdit edit;
    edit.setValidator(new TorqueValidator(0, 1000, 3, &edit));
    QTest::keyClicks(&edit, "12,5");
    EXPECT_EQ(edit.text(), QString("12.5"));
    EXPECT_TRUE(edit.hasAcceptableInput());
}

TEST(IntegerValidators, WidthAndSignBounds)
{
    expectAll(UINTValidator(3, nullptr), {{"", Ok}, {"255", Ok}, {"256", Inv}, {"abc", Inv}});
    expectAll(UINTValidator(2, nullptr), {{"65535", Ok}, {"65536", Inv}});
    expectAll(UINTValidator(7, nullptr), {{"", Ok}, {"1", Inv}});
    expectAll(SINTValidator(2, nullptr),
              {{"-128", Ok}, {"-129", Inv}, {"127", Ok}, {"128", Inv}, {"-", Mid}});
    expectAll(SINTValidator(1, nullptr), {{"-32768", Ok}, {"32768", Inv}});
    expectAll(FLOATValidator(nullptr), {{"-", Mid}, {"1.5e3", Ok}, {"x", Inv}});
    expectAll(BOOLValidator(nullptr), {{"", Ok}, {"0", Ok}, {"1", Ok}, {"2", Inv}});
    expectAll(INTIntervValidator(5, 10, nullptr), {{"", Ok}, {"4", Inv}, {"5", Ok}, {"11", Inv}, {"a", Inv}});
}

TEST(IntegerListValidator, CountAndBoundsOfTheValues)
{
    IntegerListValidator v(1, 20, 3, nullptr);
    expectAll(v, {{"1,2,3", Ok}, {"1,2,3,4", Inv}, {"1,25", Mid}, {"1,2,", Mid}, {"1,a", Inv}});
    expectAll(IntegerListValidator(0, 100, -1, nullptr), {{"1,2,3,4,5,6", Ok}});
}

TEST(CharacterValidators, AllowedCharactersJudgeTheTypedOne)
{
    QList<QChar> hex;
    for (char c : QByteArray("0123456789ABCDEF"))
    {
        hex << QLatin1Char(c);
    }
    AllowedCharValidator v(hex, 0, 64, nullptr);
    expectAll(v, {{"", Ok}, {"A1", Ok}, {"AG", Inv}, {"AG1", Ok}});
    QString text = "GA";
    int pos = 1;
    EXPECT_EQ(v.validate(text, pos), Inv);
    expectAll(AllowedCharValidator(hex, 8, 10, nullptr), {{"", Mid}, {"ABC", Mid}, {"ABCDEF0123", Ok}});
}

TEST(CharacterValidators, ForbiddenCharactersAndValues)
{
    ForbiddenCharValidator v({QLatin1Char('/'), QLatin1Char('*')}, -1, -1, nullptr);
    expectAll(v, {{"", Ok}, {"ab", Ok}, {"ab/", Inv}, {"a/b", Ok}});
    ForbiddenCommPortValidator port({"3000", "4000"}, 1024, 65535, nullptr);
    expectAll(port, {{"3000", Inv}, {"3001", Ok}, {"80", Mid}, {"700000", Inv}});
}

TEST(CharacterValidators, WifiTextIsPrintableAscii)
{
    WifiValidator v(nullptr, 1, 32);
    expectAll(v, {{"", Mid},
                  {"abc", Ok},
                  {"abc\"", Inv},
                  {"ab ", Inv},
                  {"ab(", Inv},
                  {"caf\xC3\xA9", Inv},
                  {"abcdefghijklmnopqrstuvwxyz0123456", Mid}});
    EXPECT_EQ(v.getMinLength(), 1);
    EXPECT_EQ(v.getMaxLength(), 32);
}

TEST(TextValidators, AlphaNumericAndNotBlank)
{
    expectAll(AlphaNumericValidator(nullptr, false), {{"", Mid}, {"Ab1", Ok}, {"A-b", Inv}});
    expectAll(AlphaNumericValidator(nullptr, true), {{"", Ok}});
    expectAll(AlphaNumericMinimumValidator(nullptr, 4),
              {{"", Mid}, {"Ab1", Mid}, {"Ab12", Ok}, {"Ab_", Inv}});
    DontStartBySpaceAndNotNull blank(nullptr);
    expectAll(blank, {{"", Inv}, {"   ", Inv}, {"a b", Ok}});
    QString leading = " a";
    int pos = 0;
    EXPECT_EQ(blank.validate(leading, pos), Inv);
}

TEST(FormatValidators, OnlyPatternLettersAndSeparators)
{
    QLineEdit date;
    date.setValidator(new DateFormatValidator(&date));
    QTest::keyClicks(&date, "dd.MM.yyyy1");
    EXPECT_EQ(date.text(), QString("dd.MM.yyyy"));
    QLineEdit time;
    time.setValidator(new TimeFormatValidator(&time));
    QTest::keyClicks(&time, "hh:mm:ssa");
    EXPECT_EQ(time.text(), QString("hh:mm:ss"));
}
