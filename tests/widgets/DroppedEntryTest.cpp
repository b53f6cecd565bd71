#include "myDoubleSpinBox.h"
#include "myLineEdit.h"
#include "mySpinBox.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

// An entry that ends on a text the field refuses, or that Escape drops, leaves the field
// showing the value from before the typing, whatever value the text passed through;
// a refused one says the field's rule. Nothing is told as entered.
namespace dropped_entry
{
class DroppedEntry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&page);
        angle = new mySpinBox(&page);
        angle->setRange(45, 65000);
        angle->setSingleStep(45);
        angle->setValue(360);
        angle->initOldValue();
        ratio = new myDoubleSpinBox(&page);
        ratio->setRange(0.5, 10.0);
        ratio->setValue(3.25);
        speed = new myLineEdit(&page);
        speed->setIntRange(80, 1200);
        speed->setText("600");
        speed->initOldValue();
        speed->setRevertRefused(true);
        other = new QWidget(&page);
        other->setFocusPolicy(Qt::StrongFocus);
        for (QWidget* w : {static_cast<QWidget*>(angle), static_cast<QWidget*>(ratio),
                           static_cast<QWidget*>(speed), other})
        {
            layout->addWidget(w);
        }
        page.show();
        QApplication::setActiveWindow(&page);
    }
    // Types over the whole field key by key, each key in its own turn of the loop.
    static void typeOver(QWidget* w, const QString& sText)
    {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : sText)
        {
            QTest::keyClick(w, c.toLatin1());
            QCoreApplication::processEvents();
        }
    }
    static void erase(QWidget* w, int iKeys)
    {
        for (int i = 0; i < iKeys; ++i)
        {
            QTest::keyClick(w, Qt::Key_Backspace);
            QCoreApplication::processEvents();
        }
    }

    QWidget page;
    mySpinBox* angle = nullptr;
    myDoubleSpinBox* ratio = nullptr;
    myLineEdit* speed = nullptr;
    QWidget* other = nullptr;
};

TEST_F(DroppedEntry, ARefusedOrDroppedEntryShowsTheValueFromBeforeAndARefusedOneSaysTheRule)
{
    struct Row
    {
        const char* pcName;
        QWidget* field;
        std::function<void()> act;
        const char* pcShown;
        bool bRule;
        // The signals of a finished entry and of the information.
        const char* pcEntered;
        const char* pcInfo;
    };
    const char* const spinInfo = SIGNAL(sg_DisplayInfo(QString, int));
    const Row rows[] = {
        {"angle erased, Tab", angle, [&] { typeOver(angle, "4500"), erase(angle, 4), QTest::keyClick(angle, Qt::Key_Tab); },
         "360", true, SIGNAL(sg_valueEntered(int)), spinInfo},
        {"angle below its range, click elsewhere", angle, [&] { typeOver(angle, "4"), other->setFocus(); }, "360", true,
         SIGNAL(sg_valueEntered(int)), spinInfo},
        {"angle under way, Escape", angle, [&] { typeOver(angle, "450"), QTest::keyClick(angle, Qt::Key_Escape); },
         "360", false, SIGNAL(sg_valueEntered(int)), spinInfo},
        {"angle erased, Up", angle, [&] { typeOver(angle, "4"), erase(angle, 1), QTest::keyClick(angle, Qt::Key_Up); },
         "360", true, SIGNAL(sg_valueEntered(int)), spinInfo},
        {"ratio erased, Tab", ratio, [&] { typeOver(ratio, "4"), erase(ratio, 1), QTest::keyClick(ratio, Qt::Key_Tab); },
         "3.25", true, SIGNAL(sg_valueEntered(double)), spinInfo},
        {"speed out of range, Return", speed, [&] { typeOver(speed, "5000"), QTest::keyClick(speed, Qt::Key_Return); },
         "600", true, SIGNAL(sg_newValueEntered(bool, QString)), spinInfo},
        {"speed erased, Tab", speed, [&] { typeOver(speed, ""), erase(speed, 1), QTest::keyClick(speed, Qt::Key_Tab); },
         "600", true, SIGNAL(sg_newValueEntered(bool, QString)), spinInfo},
        {"speed under way, Escape", speed, [&] { typeOver(speed, "70"), QTest::keyClick(speed, Qt::Key_Escape); },
         "600", false, SIGNAL(sg_newValueEntered(bool, QString)), spinInfo},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.pcName);
        other->setFocus();
        QSignalSpy entered(row.field, row.pcEntered);
        QSignalSpy info(row.field, row.pcInfo);
        row.act();
        QCoreApplication::processEvents();
        const QString sShown =
            qobject_cast<QAbstractSpinBox*>(row.field) ? qobject_cast<QAbstractSpinBox*>(row.field)->text()
                                                       : qobject_cast<QLineEdit*>(row.field)->text();
        EXPECT_EQ(sShown.toStdString(), row.pcShown);
        EXPECT_EQ(entered.count(), 0);
        if (row.bRule)
        {
            ASSERT_FALSE(info.isEmpty());
            EXPECT_TRUE(info.last().at(0).toString().contains("DCT_MOT_MUST_BE_GREATER_OR_EQUAL"))
                << info.last().at(0).toString().toStdString();
        }
    }
    // The field's value is back too: a later step starts from it.
    other->setFocus();
    angle->setFocus();
    QTest::keyClick(angle, Qt::Key_Up);
    EXPECT_EQ(angle->value(), 405);
}

// Escape drops the entry with the field's text selected: the keys typed next replace it.
TEST_F(DroppedEntry, TheKeysAfterADroppedEntryTypeOverTheValueShown)
{
    QSignalSpy entered(angle, SIGNAL(sg_valueEntered(int)));
    typeOver(angle, "450");
    QTest::keyClick(angle, Qt::Key_Escape);
    ASSERT_EQ(angle->text(), QString("360"));
    for (const char c : {'9', '0'})
    {
        QTest::keyClick(angle, c);
        QCoreApplication::processEvents();
    }
    QTest::keyClick(angle, Qt::Key_Tab);
    EXPECT_EQ(angle->value(), 90);
    EXPECT_EQ(entered.count(), 1);
}

// The rule a refused entry gives: the range, and the step with the unit where the field
// shows one beside it.
TEST_F(DroppedEntry, TheRuleOfARefusedEntryGivesTheStepWithTheFieldsUnit)
{
    QLabel unit(" deg ", &page);
    auto* turns = new mySpinBox(&page);
    page.layout()->addWidget(turns);
    turns->setRange(1, 99);
    turns->setValue(3);
    turns->show();
    angle->setUnitLabel(&unit);
    const auto rule = [](int iMin, int iMax)
    {
        return QCoreApplication::translate("mySpinBox",
                                           "DCT_MOT_MUST_BE_GREATER_OR_EQUAL_AND_MUST_BE_LESS_OR_EQUAL")
                   .arg(iMin)
                   .arg(iMax) +
               ".";
    };
    const struct
    {
        mySpinBox* field;
        QString sRule;
    } rows[] = {
        {angle, rule(45, 65000) + " " +
                    QCoreApplication::translate("mySpinBox", "DCT_MOT_INTERVAL_VALUE_IS").arg(45) + " deg."},
        {turns, rule(1, 99)},
    };
    for (const auto& row : rows)
    {
        QSignalSpy info(row.field, SIGNAL(sg_DisplayInfo(QString, int)));
        typeOver(row.field, "");
        erase(row.field, 3);
        QTest::keyClick(row.field, Qt::Key_Tab);
        ASSERT_FALSE(info.isEmpty());
        EXPECT_EQ(info.last().at(0).toString(), row.sRule);
    }
}
} // namespace dropped_entry
