/*
 * Checks that the accessor hands out one live connection by reference, and that queries made
 * through it see a row just added.
 */
#include "DatabaseFixture.h"

#include <QSqlQuery>

using ToolDatabaseQueryTest = DatabaseFixture;

TEST_F(ToolDatabaseQueryTest, DatabaseIsTheOpenConnectionItselfNotACopy)
{
    QSqlDatabase& first = db()->getDataBase();
    EXPECT_EQ(&first, &db()->getDataBase());
    EXPECT_TRUE(first.isOpen());
    EXPECT_EQ(first.databaseName(), file());
}

TEST_F(ToolDatabaseQueryTest, QueriesRunOnTheOpenDatabaseAndBelongToIt)
{
    ASSERT_TRUE(db()->addToolID("A", "docA"));
    // Kept by the database, which deletes it when it disconnects: not deleted here.
    QSqlQuery* pQuery = db()->createQuery();
    ASSERT_NE(pQuery, nullptr);
    ASSERT_TRUE(pQuery->exec("SELECT COUNT(*) FROM Tools"));
    ASSERT_TRUE(pQuery->next());
    EXPECT_EQ(pQuery->value(0).toInt(), 1);
    // While pQuery still exists, a second call must return a different object.
    EXPECT_NE(db()->createQuery(), pQuery);
}
