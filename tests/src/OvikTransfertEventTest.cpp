#include "OvikTransfertEvent.h"

#include <QCoreApplication>
#include <QFinalState>
#include <QSignalSpy>
#include <QState>
#include <QStateMachine>
#include <QTest>
#include <gtest/gtest.h>

TEST(OvikTransfertEvent, EachKindHasOneRegisteredTypeOfItsOwn)
{
    const int iRead = OvikTransfertReadEvent::eventType();
    const int iWrite = OvikTransfertWriteEvent::eventType();
    EXPECT_GE(iRead, QEvent::User);
    EXPECT_GE(iWrite, QEvent::User);
    EXPECT_NE(iRead, iWrite);
    EXPECT_EQ(OvikTransfertReadEvent::eventType(), iRead);
    OvikTransfertReadEvent event(READ_EVENT_TABLE_NOK);
    EXPECT_EQ(event.type(), iRead);
    EXPECT_EQ(event.value(), READ_EVENT_TABLE_NOK);
}

TEST(OvikTransfertEvent, TransitionFiresOnlyOnItsKindAndValue)
{
    QStateMachine machine;
    auto* waiting = new QState(&machine);
    auto* done = new QFinalState(&machine);
    waiting->addTransition(new TransferReadTransition(READ_EVENT_TRANSFER_OK, done));
    machine.setInitialState(waiting);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    machine.start();
    QCoreApplication::processEvents();

    // Same number, other kind; same kind, other value: the machine stays.
    machine.postEvent(
        new OvikTransfertWriteEvent(static_cast<Enum_TransferWriteEvent>(READ_EVENT_TRANSFER_OK)));
    machine.postEvent(new OvikTransfertReadEvent(READ_EVENT_TRANSFER_NOK));
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.count(), 0);

    machine.postEvent(new OvikTransfertReadEvent(READ_EVENT_TRANSFER_OK));
    EXPECT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, 10000));
}
