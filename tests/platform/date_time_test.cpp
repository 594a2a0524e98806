/*
 * Checks DateTime: its count of milliseconds and days from the zero point named in the first test,
 * the fields it reads back, the minute, hour and day boundaries crossed between two times, its
 * stored text form and the Japanese date. Times are built through AtelierHarness::at.
 */
#include "platform/date_time.h"
#include "support/atelier_fixture.h"

#include <gtest/gtest.h>

namespace {

// Seconds default to 0, so most cases give only hours and minutes.
DateTime at(int y, int mo, int d, int h, int mi, int s = 0) { return AtelierHarness::at(y, mo, d, h, mi, s); }

TEST(DateTime, CountsFromTheThirtiethOfDecember1899)
{
    EXPECT_EQ(at(1899, 12, 30, 0, 0).milliseconds(), 0);
    // Two whole days past the zero point plus twelve hours gives 2.5 days.
    EXPECT_DOUBLE_EQ(at(1900, 1, 1, 12, 0).days(), 2.5);
    const DateTime t = at(2026, 8, 31, 23, 59, 58);
    EXPECT_EQ(t.year(), 2026);
    EXPECT_EQ(t.month(), 8);
    EXPECT_EQ(t.day(), 31);
    EXPECT_EQ(t.hour(), 23);
    EXPECT_EQ(t.minute(), 59);
    EXPECT_EQ(t.second(), 58);
    // 23 × 3600 + 59 × 60 + 58 = 86398.
    EXPECT_EQ(t.secondsSinceMidnight(), 86398);
}

TEST(DateTime, CountsBoundariesCrossedNotTimeElapsed)
{
    struct Case {
        DateTime from, to;
        std::int64_t minutes, hours, days;
    };
    // One second across a full hour crosses one minute and one hour. 58 seconds inside one minute
    // cross nothing. Going backwards gives negative counts. A default DateTime stands at the zero
    // point, two days before the last case's end, giving 2880 minutes and 48 hours.
    const Case cases[] = {
        {at(2026, 1, 1, 10, 59, 59), at(2026, 1, 1, 11, 0, 0), 1, 1, 0},
        {at(2026, 1, 1, 23, 50), at(2026, 1, 2, 0, 40), 50, 1, 1},
        {at(2026, 1, 1, 23, 50), at(2026, 1, 2, 1, 5), 75, 2, 1},
        {at(2026, 1, 1, 10, 0, 1), at(2026, 1, 1, 10, 0, 59), 0, 0, 0},
        {at(2026, 1, 2, 0, 0), at(2026, 1, 1, 23, 59), -1, -1, -1},
        {DateTime(), at(1900, 1, 1, 0, 0), 2 * 1440, 48, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(minutesCrossed(c.from, c.to), c.minutes) << c.from.isoText().toStdString();
        EXPECT_EQ(hoursCrossed(c.from, c.to), c.hours) << c.from.isoText().toStdString();
        EXPECT_EQ(daysCrossed(c.from, c.to), c.days) << c.from.isoText().toStdString();
    }
}

TEST(DateTime, StoredTextReadsBackExactly)
{
    for (const DateTime t : {DateTime(), at(2026, 3, 29, 2, 30, 5), at(1999, 12, 31, 23, 59, 59)}) {
        bool ok = false;
        // ok starts false, so the check shows that reading the text sets it true.
        EXPECT_EQ(DateTime::fromStoredText(t.toStoredText(), &ok), t);
        EXPECT_TRUE(ok);
    }
    // An empty text, words, month 13, a T separator or a time without seconds must each be
    // refused, yielding a default DateTime with ok false; ok starts true so the check shows it is
    // cleared.
    for (const char* bad : {"", "yesterday", "2026-13-01 00:00:00", "2026-01-01T10:00:00", "2026-01-01 10:00"}) {
        bool ok = true;
        EXPECT_EQ(DateTime::fromStoredText(QString::fromLatin1(bad), &ok), DateTime()) << bad;
        EXPECT_FALSE(ok) << bad;
    }
}

TEST(DateTime, JapaneseDateHasNoLeadingZeros)
{
    EXPECT_EQ(at(2026, 3, 5, 9, 0).japaneseDate(), QStringLiteral("2026年3月5日"));
}

} // namespace
