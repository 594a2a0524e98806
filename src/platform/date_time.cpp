/*
 * Converts between the game's count of milliseconds from date 0 and calendar dates, clock times
 * and text. Every split into a day and a time of day goes through floorDiv, so moments before date
 * 0 still fall on the right day, with a time of day from 0 up to one day. The crossed counts floor
 * both ends on the same minute, hour or day boundaries and subtract.
 */
#include "date_time.h"

#include <cmath>

namespace {

const QDate kDateZero(1899, 12, 30);
constexpr std::int64_t kMsPerMinute = 60'000;
constexpr std::int64_t kMsPerHour = 3'600'000;
const QString kStoredDate = QStringLiteral("yyyy-MM-dd");
const QString kStoredTime = QStringLiteral("HH:mm:ss");

// Division rounding toward minus infinity, where C++ rounds toward zero: floorDiv(-1, 86'400'000)
// is -1, not 0, so -1 ms lies on 29 December 1899.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Always from 0 to kMsPerDay - 1: for -1 ms it gives 86'399'999, which is 23:59:59.999.
std::int64_t msOfDay(std::int64_t ms) { return ms - floorDiv(ms, DateTime::kMsPerDay) * DateTime::kMsPerDay; }

QDate dateOf(std::int64_t ms) { return kDateZero.addDays(floorDiv(ms, DateTime::kMsPerDay)); }

} // namespace

DateTime DateTime::fromLocal(const QDateTime& local)
{
    const std::int64_t days = kDateZero.daysTo(local.date());
    return DateTime(days * kMsPerDay + local.time().msecsSinceStartOfDay());
}

// llround rounds to the nearest whole millisecond, halves away from zero; 0.5 days gives
// 43'200'000, which is noon of date 0.
DateTime DateTime::fromDays(double days) { return DateTime(std::llround(days * kMsPerDay)); }

QDate DateTime::date() const { return dateOf(ms_); }
QTime DateTime::time() const { return QTime::fromMSecsSinceStartOfDay(int(msOfDay(ms_))); }

int DateTime::year() const { return dateOf(ms_).year(); }
int DateTime::month() const { return dateOf(ms_).month(); }
int DateTime::day() const { return dateOf(ms_).day(); }
int DateTime::hour() const { return int(msOfDay(ms_) / kMsPerHour); }
int DateTime::minute() const { return int(msOfDay(ms_) % kMsPerHour / kMsPerMinute); }
int DateTime::second() const { return int(msOfDay(ms_) % kMsPerMinute / 1000); }
int DateTime::secondsSinceMidnight() const { return int(msOfDay(ms_) / 1000); }

DateTime DateTime::wholeSeconds() const { return DateTime(floorDiv(ms_, 1000) * 1000); }

QString DateTime::toStoredText() const
{
    return date().toString(kStoredDate) + u' ' + time().toString(kStoredTime);
}

DateTime DateTime::fromStoredText(const QString& text, bool* ok)
{
    const QString t = text.trimmed();
    const QDate d = QDate::fromString(t.left(10), kStoredDate);
    const QTime tm = QTime::fromString(t.mid(11), kStoredTime);
    *ok = t.size() == 19 && t[10] == u' ' && d.isValid() && tm.isValid();
    if (!*ok)
        return DateTime();
    return DateTime(kDateZero.daysTo(d) * kMsPerDay + tm.msecsSinceStartOfDay());
}

QString DateTime::japaneseDate() const
{
    const QDate d = dateOf(ms_);
    return QStringLiteral("%1年%2月%3日").arg(d.year()).arg(d.month()).arg(d.day());
}

QString DateTime::isoText() const
{
    return date().toString(Qt::ISODate) + u'T' + time().toString(QStringLiteral("HH:mm:ss.zzz"));
}

// Counts boundaries crossed, not time elapsed: 10:59:59.999 to 11:00:00.000 is one minute though
// only 1 ms has passed.
std::int64_t minutesCrossed(DateTime from, DateTime to)
{
    return floorDiv(to.milliseconds(), kMsPerMinute) - floorDiv(from.milliseconds(), kMsPerMinute);
}

std::int64_t hoursCrossed(DateTime from, DateTime to)
{
    return floorDiv(to.milliseconds(), kMsPerHour) - floorDiv(from.milliseconds(), kMsPerHour);
}

std::int64_t daysCrossed(DateTime from, DateTime to)
{
    return floorDiv(to.milliseconds(), DateTime::kMsPerDay) - floorDiv(from.milliseconds(), DateTime::kMsPerDay);
}
