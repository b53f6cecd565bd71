#include "PSetBTForCalibrationList.h"

#include <gtest/gtest.h>

TEST(CalibrationPSetList, DeletesByEntryByIdAndAll)
{
    PSetBTForCalibrationList list;
    PSetBTForCalibration* a = list.newItsPSetBTForCalibration(5);
    PSetBTForCalibration* b = list.newItsPSetBTForCalibration(5);
    list.newItsPSetBTForCalibration(2)->setSDescription("No Description");
    ASSERT_EQ(list.getNbPSets(), 3);
    EXPECT_EQ(a->getUiPSetId(), 5u);
    EXPECT_EQ(a->getSDescription(), "");

    // Equal ids: the last added comes first, and deleting one leaves the other.
    PSetBTForCalibrationList::Iterator it = list.getItsPSetBTForCalibration();
    EXPECT_EQ((*it)->getUiPSetId(), 2u);
    ++it;
    EXPECT_EQ(*it, b);
    list.deleteItsPSetBTForCalibration(b);
    EXPECT_EQ(list.getNbPSets(), 2);
    EXPECT_EQ(list.getItsPSetBTForCalibration(5), a);

    list.deleteItsPSetBTForCalibration(static_cast<PSetBTForCalibration*>(nullptr));
    list.deleteItsPSetBTForCalibration(99u);
    EXPECT_EQ(list.getNbPSets(), 2);
    list.deleteItsPSetBTForCalibration(2u);
    EXPECT_EQ(list.getNbPSets(), 1);
    EXPECT_EQ(list.getItsPSetBTForCalibration(2), nullptr);

    list.clearItsPSetBTForCalibration();
    EXPECT_EQ(list.getNbPSets(), 0);
    EXPECT_EQ(*list.getItsPSetBTForCalibration(), nullptr);
}
