#include "WidgetContext_ChildList.h"
#include "WidgetContext_ComboBox.h"
#include "myComboBox.h"

#include <QComboBox>
#include <QWidget>
#include <gtest/gtest.h>

namespace
{
// An owner with a plain box, an editable undo-aware box two levels down and a
// plain box nested under that.
struct Owner
{
    Owner()
    {
        plain = new QComboBox(&top);
        plain->addItems({"a", "b", "c"});
        plain->setCurrentIndex(2);
        auto* middle = new QWidget(&top);
        mine = new myComboBox(new QWidget(middle));
        mine->setEditable(true);
        mine->addItem("x", 7);
        mine->addItem("y", 8);
        mine->setEditText("typed");
        deep = new QComboBox(mine);
        deep->addItem("only");
    }
    QWidget top;
    QComboBox* plain;
    myComboBox* mine;
    QComboBox* deep;
};
} // namespace

TEST(WidgetContext, DetachedHolderRefusesAndCopiesKeepTheirBox)
{
    WidgetContext_ComboBox detached;
    EXPECT_EQ(detached.widget(), nullptr);
    EXPECT_FALSE(detached.save(true));
    EXPECT_FALSE(detached.restore(true));

    QComboBox box;
    box.addItems({"a", "b"});
    box.setCurrentIndex(1);
    WidgetContext_ComboBox holder;
    holder.setWidget(&box, true);
    const WidgetContext_ComboBox copy = holder;
    box.clear();
    WidgetContext_ComboBox restorer = copy;
    EXPECT_EQ(restorer.widget(), &box);
    ASSERT_TRUE(restorer.restore(true));
    EXPECT_EQ(box.count(), 2);
    EXPECT_EQ(box.currentIndex(), 1);
}

TEST(WidgetContext_ChildList, CollectsEveryBoxOfTheClassAtAnyDepth)
{
    Owner owner;
    WidgetContext_ChildList<QComboBox, WidgetContext_ComboBox> boxes;
    WidgetContext_ChildList<myComboBox, WidgetContext_myComboBox> myBoxes;
    ASSERT_TRUE(boxes.collect(&owner.top, true));
    ASSERT_TRUE(myBoxes.collect(&owner.top, true));

    // The undo-aware box is a QComboBox too: it has a holder in both lists.
    EXPECT_EQ(boxes.widgets, (QList<QComboBox*>{owner.plain, owner.mine, owner.deep}));
    EXPECT_EQ(myBoxes.widgets, (QList<myComboBox*>{owner.mine}));
    ASSERT_EQ(boxes.contexts.size(), 3);
    for (int i = 0; i < boxes.widgets.size(); ++i)
    {
        EXPECT_EQ(boxes.contexts.at(i).widget(), boxes.widgets.at(i));
    }

    // Each holder saved its own box: items, edit text and index come back.
    owner.plain->setCurrentIndex(0);
    owner.mine->clear();
    ASSERT_TRUE(boxes.contexts[0].restore(false));
    EXPECT_EQ(owner.plain->currentIndex(), 2);
    ASSERT_TRUE(myBoxes.contexts[0].restore(true));
    ASSERT_EQ(owner.mine->count(), 2);
    EXPECT_EQ(owner.mine->itemData(1).toInt(), 8);
    EXPECT_EQ(owner.mine->currentIndex(), 0);
}

TEST(WidgetContext_ChildList, OwnerIsNotAmongTheBoxesAndCollectStartsAfresh)
{
    Owner owner;
    WidgetContext_ChildList<QComboBox, WidgetContext_ComboBox> boxes;
    ASSERT_TRUE(boxes.collect(owner.mine, true));
    EXPECT_EQ(boxes.widgets, (QList<QComboBox*>{owner.deep}));

    ASSERT_TRUE(boxes.collect(owner.deep, true));
    EXPECT_TRUE(boxes.widgets.isEmpty());
    EXPECT_TRUE(boxes.contexts.isEmpty());

    ASSERT_TRUE(boxes.collect(&owner.top, false));
    EXPECT_FALSE(boxes.collect(nullptr, false));
    EXPECT_TRUE(boxes.widgets.isEmpty());
    EXPECT_TRUE(boxes.contexts.isEmpty());
}

TEST(WidgetContext_ChildList, WithoutItemsOnlyTheIndexAndEditTextAreKept)
{
    Owner owner;
    WidgetContext_ChildList<myComboBox, WidgetContext_myComboBox> myBoxes;
    ASSERT_TRUE(myBoxes.collect(&owner.top, false));
    owner.mine->clear();
    owner.mine->addItems({"p", "q", "r"});
    owner.mine->setCurrentIndex(2);
    // Restoring with items finds none saved: the box is left empty.
    ASSERT_TRUE(myBoxes.contexts[0].restore(true));
    EXPECT_EQ(owner.mine->count(), 0);
}
