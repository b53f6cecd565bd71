#include "ModalBoxGuard.h"

#include <QApplication>
#include <QMessageBox>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace ModalBoxGuardTestCases
{
int showBoxNobodyAnswers()
{
    QMessageBox box(QMessageBox::Critical, "Odd title", "Nobody answers this", QMessageBox::Ok);
    return box.exec();
}

// The guard of the suite's main fails a case whose box nothing answers, names the box,
// and closes it so that the case goes on.
TEST(ModalBoxGuard, ABoxNoCaseAnswersFailsTheCaseWithItsText)
{
    static int s_iAnswer = -1;
    EXPECT_NONFATAL_FAILURE(s_iAnswer = showBoxNobodyAnswers(), "\"Odd title\": Nobody answers this");
    EXPECT_EQ(s_iAnswer, int(QMessageBox::NoButton));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
} // namespace ModalBoxGuardTestCases
