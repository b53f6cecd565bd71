#include "TPMStatus.h"
#include "ToolRecordTest.h"

TEST(TPMStatus, NewStatusHoldsTwoClearedAlarms)
{
    WestZone zone;
    TPMStatus s;
    ASSERT_EQ(s.getNbMaintenanceAlarms(), 2);
    EXPECT_EQ(s.getItsToolMaintenanceAlarm(0)->getSText(), "");
    EXPECT_EQ(s.getItsToolMaintenanceAlarm(1)->getDate().format(1), "01/01/1970");
    EXPECT_EQ(s.getItsToolMaintenanceAlarm(2), nullptr);
    EXPECT_EQ(s.getItsToolMaintenanceAlarm(-1), nullptr);
    EXPECT_FALSE(s.isAnyMaintenanceAlarmReached());
    EXPECT_FALSE(s.isMaintenanceAlarmReached(5));
}

TEST(TPMStatus, PartialCounterAndAlarmThresholds)
{
    TPMStatus s;
    s.setUiPartialToolTighteningThreshold(100);
    s.setUiPartialToolTighteningCounter(400);
    struct Case
    {
        std::uint32_t counter;
        bool reached;
    };
    for (const Case& c : {Case{500, false}, Case{501, true}, Case{399, false}})
    {
        s.setUiToolTighteningCounter(c.counter);
        EXPECT_EQ(s.isPartialCounterThresholdReached(), c.reached) << c.counter;
    }
    s.setUiPartialToolTighteningThreshold(0);
    s.setUiToolTighteningCounter(100000);
    EXPECT_FALSE(s.isPartialCounterThresholdReached());

    MaintenanceAlarm* alarm = s.getItsToolMaintenanceAlarm(1);
    alarm->setUiThreshold(100);
    alarm->setUiPartialCounter(400);
    s.setUiToolTighteningCounter(499);
    EXPECT_TRUE(s.isAnyMaintenanceAlarmReached()) << "tests the next tightening";
    EXPECT_FALSE(s.isMaintenanceAlarmReached(1));
    s.setUiToolTighteningCounter(500);
    EXPECT_TRUE(s.isMaintenanceAlarmReached(1));
    s.setUiToolTighteningCounter(0xFFFFFFFFu);
    EXPECT_TRUE(s.isAnyMaintenanceAlarmReached()) << "the last counter value does not wrap to 0";
}

TEST(TPMStatus, AlarmListOwnershipAndCopy)
{
    TPMStatus s;
    MaintenanceAlarm* third = s.newItsToolMaintenanceAlarm();
    EXPECT_EQ(third->getSText(), "AlarmText");
    EXPECT_EQ(s.getNbMaintenanceAlarms(), 3);
    MaintenanceAlarm outsider;
    testing::internal::CaptureStdout();
    s.deleteItsToolMaintenanceAlarm(&outsider);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("not deleted"), std::string::npos);
    EXPECT_EQ(s.getNbMaintenanceAlarms(), 3);
    s.deleteItsToolMaintenanceAlarm(third);
    EXPECT_EQ(s.getNbMaintenanceAlarms(), 2);
    s.getItsToolMaintenanceAlarm(0)->setSText("gear");
    s.newItsToolMaintenanceAlarm();

    TPMStatus copy;
    copy = s;
    ASSERT_EQ(copy.getNbMaintenanceAlarms(), 3);
    EXPECT_NE(copy.getItsToolMaintenanceAlarm(0), s.getItsToolMaintenanceAlarm(0));
    EXPECT_EQ(copy.getItsToolMaintenanceAlarm(0)->getSText(), "gear");
    EXPECT_TRUE(copy == s);
    TPMStatus constructed(s);
    EXPECT_TRUE(constructed == s);
    copy.deleteAllToolMaintenanceAlarms();
    EXPECT_TRUE(copy != s);
    EXPECT_EQ(copy.iterateItsToolMaintenanceAlarm().size(), 0u);
}

TEST(TPMStatus, EqualityIgnoresCableFaultsAndTheTimeOfDay)
{
    WestZone zone;
    TPMStatus a, b;
    b.getItsCableDefault().setBNoCableDetected(true);
    EXPECT_TRUE(a == b);
    a.getTPartialToolTighteningCounterDate().setFromDateString("05/03/2024");
    b.getTPartialToolTighteningCounterDate().setFromDateString("05/03/2024");
    b.getTPartialToolTighteningCounterDate().setSeconds(
        b.getTPartialToolTighteningCounterDate().getSeconds() + 3600);
    EXPECT_TRUE(a == b);
    b.getItsDriveDefault().setBHrteMotorStalled(true);
    EXPECT_TRUE(a != b);
}

TEST(TPMStatus, ReportableFaults)
{
    TPMStatus s;
    s.getItsDriveDefault().setBHrteDriveEnableOff(true);
    EXPECT_FALSE(s.isReportableErrorSet(true));
    EXPECT_TRUE(s.isReportableErrorSet(false));
    s.getItsDriveDefault().clear();
    s.getItsToolDefault().setBToolNotCalibrated(true);
    EXPECT_TRUE(s.getItsToolDefault().isAnyErrorSet());
    EXPECT_FALSE(s.getItsToolDefault().isReportableErrorSet());
    EXPECT_FALSE(s.isReportableErrorSet(false));
    s.getItsToolDefault().setBToolOverSpeed(true);
    EXPECT_TRUE(s.getItsToolDefault().isOperatingErrorSet());
    EXPECT_FALSE(s.getItsToolDefault().isReportableErrorSet());
}

TEST(TPMStatus, RelationsOnlyForFaultsAndDueAlarms)
{
    TPMStatus s;
    RecordingSerializer none;
    s.serializeRelations(none);
    EXPECT_TRUE(none.relations.empty());
    s.getItsDriveDefault().setBHrteUDCLow(true);
    s.getItsToolMaintenanceAlarm(0)->setUiThreshold(1);
    RecordingSerializer some;
    s.serializeRelations(some);
    ASSERT_EQ(some.relations.size(), 2u);
    EXPECT_EQ(some.relations[0].first, "itsDriveDefault");
    EXPECT_EQ(some.relations[1].first, "itsToolMaintenanceAlarm");
    EXPECT_EQ(some.relations[1].second.size(), 2u);
    bool created = true;
    EXPECT_EQ(s.unserializeGetCompositionPointer("itsToolMaintenanceAlarm", "MaintenanceAlarm", 1, created),
              s.getItsToolMaintenanceAlarm(1));
    EXPECT_EQ(s.unserializeGetCompositionPointer("itsToolMaintenanceAlarm", "MaintenanceAlarm", 2, created),
              nullptr);
    EXPECT_EQ(s.unserializeGetCompositionPointer("itsToolDefault", "DriveDefault", 0, created), nullptr);
}

TEST(TPMStatus, AttributesRoundTripInTheirOrders)
{
    TPMStatus s;
    s.setBAccelerometerStatus(true);
    s.setUiBatteryLevel(80);
    s.setEToolReverseVoska(3);
    s.setSPartialToolTighteningCounterComment("weekly");
    s.getTPartialToolTighteningCounterDate().setSeconds(1700000000);
    RecordingSerializer w;
    s.serializeAttributes(w);
    KeyOrder written;
    for (int i = 1; i <= 14; ++i)
        written.push_back({i, ""});
    written.push_back({16, ""});
    ASSERT_EQ(w.written.size(), written.size());
    for (std::size_t i = 0; i < written.size(); ++i)
        EXPECT_EQ(w.written[i].first, written[i].first);
    TPMStatus target;
    target.unserializeAttributes(w);
    EXPECT_TRUE(target == s);
    const std::vector<int> readOrder = {1, 2, 16, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    ASSERT_EQ(w.read.size(), readOrder.size());
    for (std::size_t i = 0; i < readOrder.size(); ++i)
        EXPECT_EQ(w.read[i].first, readOrder[i]);
}

TEST(ToolError, ReportBitsAndRoundTrip)
{
    ToolError e;
    EXPECT_EQ(e.getErrorReport(), "");
    e.setBToolOffsetFailure(true);
    e.setIToolOffsetValue(-12);
    EXPECT_EQ(e.getErrorReport(), " TOOL OFFSET FAILURE \n Tool Offset value: -12\n");
    e.setBToolAccessoriesError(true);
    e.setBRedundancyError(true);
    EXPECT_EQ(e.getErrorReport(), " TOOL ACCESSORIES ERROR \n TOOL OFFSET FAILURE \n Tool Offset value: -12\n"
                                  " REDUNDANCY ERROR \n");
    // Bits 7, 0 and 20, and 16 for the non-zero offset; a negative value sets nothing else.
    EXPECT_EQ(e.getErrorBits(), (1u << 7) | 1u | (1u << 20) | (1u << 16));
    ToolError target;
    RecordingSerializer s;
    e.serializeAttributes(s);
    ASSERT_EQ(s.written.size(), 23u);
    EXPECT_EQ(s.written[12], std::make_pair(23, std::string("bToolTorqueOverload")));
    EXPECT_EQ(s.written[13], std::make_pair(13, std::string("bToolOffsetFailure")));
    target.unserializeAttributes(s);
    EXPECT_TRUE(target == e);
    ToolError copy(e);
    EXPECT_TRUE(copy == e);
    copy.clear();
    EXPECT_FALSE(copy.isAnyErrorSet());
}

TEST(DriveError, BitsReportableAndRoundTrip)
{
    DriveError d;
    d.setBHrteAngleTransducerError(true);
    d.setBHrteUnexpectedCondition(true);
    EXPECT_EQ(d.getErrorBits(), 1u | (1u << 28));
    EXPECT_TRUE(d.isReportableErrorSet(true));
    d.setBHrteUnexpectedCondition(false);
    EXPECT_FALSE(d.isReportableErrorSet(false));
    EXPECT_TRUE(d.isAnyErrorSet());
    RecordingSerializer s;
    d.serializeAttributes(s);
    ASSERT_EQ(s.written.size(), 29u);
    EXPECT_EQ(s.written[1], std::make_pair(27, std::string("bHrteCapaPreloadNok")));
    DriveError target;
    target.unserializeAttributes(s);
    EXPECT_TRUE(target == d);

    CableError c;
    c.setBCableCryptoInvalid(true);
    CableError back;
    expectRoundTrip(c, back,
                    {{1, "bCableCommunicationError"},
                     {2, "bCableCryptoInvalid"},
                     {3, "bCableDataInvalid"},
                     {4, "bNoCableDetected"}});
}
