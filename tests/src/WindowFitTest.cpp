// A window brought within the screen's available area, its frame included.

#include "WindowFit.h"
#include "TableSeeds.h"

#include <QDataStream>
#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace
{
std::string text(const QRect& r)
{
    std::ostringstream out;
    out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    return out.str();
}

struct Row
{
    const char* pName;
    QRect available;
    QRect frame;
    QSize size;
    QSize fitSize;
    QPoint fitFrameTop;
};
} // namespace

TEST(WindowFit, KnownScreensAndFrames)
{
    const Row rows[] = {
        // The first-start size on a 1024 x 768 screen before the window manager's frame is
        // known, then once openbox has framed it (1, 20, 1, 5).
        {"1024, no frame yet", {0, 0, 1024, 768}, {0, 0, 1180, 660}, {1180, 660}, {1024, 660}, {0, 0}},
        {"1024, framed", {0, 0, 1024, 768}, {0, 0, 1026, 685}, {1024, 660}, {1022, 660}, {0, 0}},
        // A restored window whose frame the window manager put round it where it was.
        {"1024, framed in place", {0, 0, 1024, 768}, {-1, 30, 1026, 725}, {1024, 700}, {1022, 700}, {0, 30}},
        // It fits already: nothing moves.
        {"1366, fits", {0, 0, 1366, 728}, {93, 41, 1182, 685}, {1180, 660}, {1180, 660}, {93, 41}},
        // A task bar on the left and one on top; a frame partly off the right and bottom.
        {"bars, off right", {60, 40, 1306, 728}, {400, 300, 1182, 685}, {1180, 660}, {1180, 660}, {184, 83}},
        // Off the left and the top: back to the area's corner.
        {"off left", {0, 0, 1366, 768}, {-300, -50, 800, 600}, {798, 575}, {798, 575}, {0, 0}},
        // Taller than the area: as high as it holds.
        {"too high", {0, 0, 1366, 728}, {10, 10, 1182, 905}, {1180, 880}, {1180, 703}, {10, 0}},
        // Margins wider than the area: no room at all, the corner in view.
        {"margins too wide", {0, 0, 100, 80}, {5, 5, 300, 200}, {100, 100}, {0, 0}, {0, 0}},
        // A second screen right of the first.
        {"second screen", {1366, 0, 1024, 768}, {1300, 0, 1182, 685}, {1180, 660}, {1022, 660}, {1366, 0}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.pName);
        const WindowFit fit = WindowFit::within(row.available, row.frame, row.size);
        EXPECT_EQ(fit.size, row.fitSize) << fit.size.width() << "x" << fit.size.height();
        EXPECT_EQ(fit.frameTop, row.fitFrameTop) << fit.frameTop.x() << "," << fit.frameTop.y();
    }
}

// On any area, frame and size: the window never grows; it is as large as the area holds,
// frame included; the frame lies inside the area where it can, moved no further than it
// must along each side; and a second fit changes nothing.
TEST(WindowFit, FitsAsLargeAsTheAreaHoldsMovedNoFurtherThanItMust)
{
    for (const std::uint32_t seed : tableSeeds(20261219))
    {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> place(-3000, 3000);
        std::uniform_int_distribution<int> extent(1, 4000);
        std::uniform_int_distribution<int> margin(0, 60);
        std::uniform_int_distribution<int> windowExtent(0, 5000);
        for (int i = 0; i < 2000; ++i)
        {
            const QRect available(place(random), place(random), extent(random), extent(random));
            const QSize size(windowExtent(random), windowExtent(random));
            // Now and then margins as wide as the area or wider.
            const bool bHuge = i % 50 == 0;
            const QSize extra(bHuge ? available.width() + margin(random) : margin(random) + margin(random),
                              bHuge ? available.height() - 1 + margin(random)
                                    : margin(random) + margin(random));
            const QRect frame(QPoint(place(random), place(random)), size + extra);
            const WindowFit fit = WindowFit::within(available, frame, size);
            const QRect fitted(fit.frameTop, fit.size + extra);
            std::ostringstream row;
            row << "seed " << seed << " row " << i << ": area " << text(available) << ", frame "
                << text(frame) << ", size " << size.width() << "x" << size.height() << " -> frame "
                << text(fitted);
            const std::string sRow = row.str();

            ASSERT_LE(fit.size.width(), size.width()) << sRow;
            ASSERT_LE(fit.size.height(), size.height()) << sRow;
            ASSERT_GE(fit.size.width(), 0) << sRow;
            ASSERT_GE(fit.size.height(), 0) << sRow;
            const bool bWidthRoom = extra.width() <= available.width();
            const bool bHeightRoom = extra.height() <= available.height();
            if (bWidthRoom)
            {
                ASSERT_TRUE(fit.size.width() == size.width() || fitted.width() == available.width()) << sRow;
                ASSERT_GE(fitted.left(), available.left()) << sRow;
                ASSERT_LE(fitted.right(), available.right()) << sRow;
            }
            else
            {
                ASSERT_EQ(fit.size.width(), 0) << sRow;
                ASSERT_EQ(fitted.left(), available.left()) << sRow;
            }
            if (bHeightRoom)
            {
                ASSERT_TRUE(fit.size.height() == size.height() || fitted.height() == available.height())
                    << sRow;
                ASSERT_GE(fitted.top(), available.top()) << sRow;
                ASSERT_LE(fitted.bottom(), available.bottom()) << sRow;
            }
            else
            {
                ASSERT_EQ(fit.size.height(), 0) << sRow;
                ASSERT_EQ(fitted.top(), available.top()) << sRow;
            }
            // A side already inside keeps its place; one outside goes to the nearest edge.
            const QRect sized(frame.topLeft(), fitted.size());
            if (sized.left() >= available.left() && sized.right() <= available.right())
            {
                ASSERT_EQ(fitted.left(), frame.left()) << sRow;
            }
            else if (bWidthRoom)
            {
                ASSERT_TRUE(fitted.left() == available.left() || fitted.right() == available.right()) << sRow;
            }
            if (sized.top() >= available.top() && sized.bottom() <= available.bottom())
            {
                ASSERT_EQ(fitted.top(), frame.top()) << sRow;
            }
            else if (bHeightRoom)
            {
                ASSERT_TRUE(fitted.top() == available.top() || fitted.bottom() == available.bottom()) << sRow;
            }
            const WindowFit again = WindowFit::within(available, fitted, fit.size);
            ASSERT_EQ(again.size, fit.size) << sRow;
            ASSERT_EQ(again.frameTop, fit.frameTop) << sRow;
        }
    }
}

// The saved size is the normal geometry's of the window's own form, and none of any other
// bytes: empty, another magic number or version, cut short.
TEST(WindowFit, TheSavedSizeIsTheNormalGeometrysOfTheWindowsForm)
{
    const auto saved = [](quint32 uiMagic, quint16 usMajor, int iCut)
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_0);
        stream << uiMagic << usMajor << quint16(0) << QRect(0, 0, 1302, 726) << QRect(1, 25, 1300, 700)
               << qint32(0) << quint8(0) << quint8(0) << qint32(1366) << QRect(1, 25, 1300, 700);
        bytes.chop(iCut);
        return bytes;
    };
    EXPECT_EQ(WindowFit::savedSize(saved(0x1D9D0CB, 3, 0)), QSize(1300, 700));
    EXPECT_EQ(WindowFit::savedSize(saved(0x1D9D0CB, 2, 26)), QSize(1300, 700));
    EXPECT_FALSE(WindowFit::savedSize(QByteArray()).isValid());
    EXPECT_FALSE(WindowFit::savedSize(saved(0x1D9D0CC, 3, 0)).isValid());
    EXPECT_FALSE(WindowFit::savedSize(saved(0x1D9D0CB, 4, 0)).isValid());
    EXPECT_FALSE(WindowFit::savedSize(saved(0x1D9D0CB, 3, 50)).isValid());
    EXPECT_FALSE(WindowFit::savedSize(QByteArray("\x01\x02geometry", 10)).isValid());
}
