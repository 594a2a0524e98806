#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

// A local date and time, counted from 30 December 1899, 00:00 (date 0), the
// way the game stores every moment. It carries no time zone: the calendar
// parts are those of the wall clock at the moment it was taken.
class DateTime {
public:
    constexpr DateTime() = default;
    static constexpr DateTime fromMilliseconds(std::int64_t ms) { return DateTime(ms); }
    // Takes the calendar date and wall-clock time of `local` as they read.
    static DateTime fromLocal(const QDateTime& local);
    static DateTime fromDays(double days);

    constexpr std::int64_t milliseconds() const { return ms_; }
    double days() const { return double(ms_) / kMsPerDay; }
    QDate date() const;
    QTime time() const;

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int secondsSinceMidnight() const;

    DateTime addMilliseconds(std::int64_t ms) const { return DateTime(ms_ + ms); }
    DateTime addSeconds(std::int64_t s) const { return DateTime(ms_ + s * 1000); }
    DateTime addMinutes(std::int64_t m) const { return DateTime(ms_ + m * 60000); }
    // Drops the part below one second, as the clock of the game ticks in seconds.
    DateTime wholeSeconds() const;

    // The one text form dates are stored in; it reads back exactly.
    QString toStoredText() const;
    // Parses the stored form; ok is false (and date 0 returned) for any other text.
    static DateTime fromStoredText(const QString& text, bool* ok);
    // "yyyy年m月d日"
    QString japaneseDate() const;
    // ISO 8601 with milliseconds, for developer logs.
    QString isoText() const;

    friend constexpr auto operator<=>(DateTime, DateTime) = default;

    static constexpr std::int64_t kMsPerDay = 86'400'000;

private:
    constexpr explicit DateTime(std::int64_t ms) : ms_(ms) {}
    std::int64_t ms_ = 0;
};

// Elapsed time as a calendar date difference counts it: the number of times
// the clock's minute (hour, date) changed from `from` to `to`; negative when
// `to` lies before `from`. 10:59 to 11:00 is one hour; 23:50 to 00:40 is one
// hour and one day.
std::int64_t minutesCrossed(DateTime from, DateTime to);
std::int64_t hoursCrossed(DateTime from, DateTime to);
std::int64_t daysCrossed(DateTime from, DateTime to);
