#include "settings_fields.h"

#include "activities.h"
#include "day_counts.h"
#include "items.h"
#include "mood.h"
#include "platform/random_source.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace settingsfield {

namespace {

constexpr int kNoLimit = 32767; // "0 upwards": as far as a 16-bit number goes
// A level below 1000 still rises by up to 6 at once (a book of genre 6).
constexpr int kHighestLevel = 1005;
constexpr int kHighestCook = 9;
constexpr int kHighestStock = 99;
constexpr int kLongestName = 10;
constexpr int kLongestOuting = 300;
constexpr int kOutingStep = 10;
constexpr int kLongestTimeout = 999;
constexpr int kSlowestMessages = 3;
constexpr int kLastSeasonalItem = 12; // numbered by the month it was made in
constexpr int kLastDiaryLine = 2;
constexpr int kLastDiaryCounter = 16;
constexpr int kDetours = 3;
constexpr int kDetourItemsHeld = 10;

// What a number may hold, and what it reads as otherwise.
struct Number {
    int low, high, fallback;
    int step = 1;             // the value is a multiple of it
    bool lowerToHigh = false; // above the range it reads as `high`, not as the default
};
constexpr Number flag(int fallback = 0) { return {0, 1, fallback}; }
constexpr Number count(int fallback = 0) { return {0, kNoLimit, fallback}; }

struct Text {
    QString fallback;
    qsizetype longest = std::numeric_limits<qsizetype>::max();
};

enum class Moment {
    DateZero, // date 0: long ago
    Now,      // the present moment
};

// The detours a new atelier visits: a newspaper's headlines, game news and
// mobile-phone news.
const QString kDefaultDetours[kDetours + 1] = {
    QString(),
    QStringLiteral("https://www.asahi.com/rss/asahi/newsheadlines.rdf"),
    QStringLiteral("https://www.4gamer.net/rss/index.xml"),
    QStringLiteral("https://k-tai.watch.impress.co.jp/data/rss/1.0/ktw/feed.rdf"),
};

// The new mark of item k of detour n: "RDF_New_flag" + n + k.
QString newFlagKey(int n, int k) { return QStringLiteral("RDF_New_flag%1%2").arg(n).arg(k); }

// Detour n's part of the table. The new marks follow the count, so the load
// reads them as far as the count it has just read.
template <typename Feed, typename Visitor>
void visitFeed(int n, Feed& feed, Visitor& v)
{
    v.text(indexed("RDF_url", n), feed.RDF_url, {kDefaultDetours[n]});
    v.text(indexed("RDF_Title", n), feed.RDF_Title, {});
    v.date(indexed("RDF_Last_read", n), feed.RDF_Last_read, Moment::DateZero);
    v.number(indexed("RDF_cnt", n), feed.RDF_cnt, {0, kDetourItemsHeld, 0});
    for (int k = 0; k < feed.RDF_cnt; ++k)
        v.number(newFlagKey(n, k), feed.RDF_New_flag[size_t(k)], flag());
}

// The table: every persisted field with its key, in the order of the load.
// `State` is GameState for the load and const GameState for the save; the
// visitor reads or writes each field.
template <typename State, typename Visitor>
void visitFields(State& g, Visitor& v)
{
    v.number("Porun_temp", g.Porun_temp, {kMoodLowest, kMoodHighest, GameState().Porun_temp});
    v.number("Porun_love", g.Porun_love, count());
    v.number("Porun_level", g.Porun_level, {0, kHighestLevel, 0});
    v.number("Porun_cook", g.Porun_cook, {1, kHighestCook, 1});
    v.text("User_nm", g.User_nm, {QString(), kLongestName});
    v.number("Full_flag", g.Full_flag, flag());
    v.number("Book_total", g.Book_total, count());
    v.text("Last_book", g.Last_book, {});
    v.text("Favorite_book", g.Favorite_book, {});
    v.number("Food_cnt", g.Food_cnt, {0, kHighestStock, GameState().Food_cnt});
    for (int n = material::Nature; n <= material::kLast; ++n)
        v.number(indexed("Sozai_cnt", n), g.Sozai_cnt[size_t(n)],
                 {0, kHighestStock, GameState().Sozai_cnt[size_t(n)], 1, true});
    for (int n = item::kFirst; n <= item::kLast; ++n)
        v.number(indexed("Item_cnt", n), g.Item_cnt[size_t(n)], flag());
    v.number("Resent_Item", g.Resent_Item, {0, item::kLast, 0});
    v.number("Resent_SItem", g.Resent_SItem, {0, kLastSeasonalItem, 0});
    v.number("Talk_SItem", g.Talk_SItem, {0, kLastSeasonalItem, 0});
    v.number("Light", g.Light, flag());
    v.number("Diary_view", g.Diary_view, flag());
    v.number("Wopen", g.Wopen, flag());
    v.number("Inroom", g.Inroom, flag());
    v.number("Act_no", g.Act_no, {NoActivity, kActNumbers - 1, NoActivity});
    v.date("Act_start", g.Act_start, Moment::DateZero);
    for (int n = 1; n < kCoolDownSlots; ++n)
        v.date(indexed("Act_end", n), g.Act_end[size_t(n)], Moment::Now);
    v.number("Out_Interval", g.Out_Interval, {0, kLongestOuting, 0, kOutingStep});
    v.number("Book_idx", g.Book_idx, {0, kShelfSlots, 0});
    v.number("LightOff_cnt", g.LightOff_cnt, count());
    v.number("Message_speed", g.Message_speed, {1, kSlowestMessages, GameState().Message_speed});
    v.number("Sound_use", g.Sound_use, flag(1));
    v.number("Small_mode", g.Small_mode, flag());
    v.number("URL_timeout", g.URL_timeout, {1, kLongestTimeout, GameState().URL_timeout});
    for (int n = 1; n <= kDetours; ++n)
        visitFeed(n, g.Feeds[size_t(n)], v);
    v.date("Diary_date", g.Diary_date, Moment::Now);
    for (int n = 0; n <= kLastDiaryLine; ++n)
        v.text(indexed("Diary_line", n), g.Diary_line[size_t(n)], {QString(), kLongestDayList});
    for (int n = 0; n <= kLastDiaryCounter; ++n)
        v.number(indexed("Diary_val", n), g.Diary_val[size_t(n)], {0, kMostDayCount, 0});
    // Read by the start-up before the rest, written only by the first
    // meeting: the load and the save of the whole state pass it by.
    v.numberOnItsOwn("First_flag", g.First_flag, flag());
}

struct Loader {
    const SettingsStore& s;
    DateTime now;

    void number(const QString& key, int& field, const Number& rule)
    {
        int value = readInt16(s, key, rule.fallback);
        if (rule.lowerToHigh && value > rule.high)
            value = rule.high;
        const bool fits = value >= rule.low && value <= rule.high && value % rule.step == 0;
        field = fits ? value : rule.fallback;
    }
    void numberOnItsOwn(const QString&, int&, const Number&) {}
    void text(const QString& key, QString& field, const Text& rule)
    {
        const QString value = s.get(key, rule.fallback);
        field = value.size() <= rule.longest ? value : rule.fallback;
    }
    void date(const QString& key, DateTime& field, Moment unset)
    {
        field = std::min(readDate(s, key, unset == Moment::Now ? now : DateTime()), now);
    }
};

// Reads the one number field `key` by its rule; the others are passed by.
struct OneNumberLoader {
    Loader loader;
    const QString& key;
    int value = 0;

    void number(const QString& k, int&, const Number& rule)
    {
        if (k == key)
            loader.number(k, value, rule);
    }
    void numberOnItsOwn(const QString& k, int& field, const Number& rule) { number(k, field, rule); }
    void text(const QString&, QString&, const Text&) {}
    void date(const QString&, DateTime&, Moment) {}
};

struct Saver {
    SettingsStore& s;

    void number(const QString& key, int value, const Number&) { writeInt(s, key, value); }
    void numberOnItsOwn(const QString&, int, const Number&) {}
    void text(const QString& key, const QString& value, const Text&) { s.save(key, value); }
    void date(const QString& key, DateTime value, Moment) { writeDate(s, key, value); }
};

int readNumber(const SettingsStore& s, const QString& key, int fallback, double low, double high)
{
    bool ok = false;
    const double value = s.get(key, QString()).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < low - 0.5 || value >= high + 0.5)
        return fallback;
    const int rounded = roundHalfEven(value);
    return rounded < low || rounded > high ? fallback : rounded;
}

} // namespace

void loadFields(const SettingsStore& s, GameState& g, DateTime now)
{
    Loader loader{s, now};
    visitFields(g, loader);
}

void saveFields(SettingsStore& s, const GameState& g)
{
    Saver saver{s};
    visitFields(g, saver);
}

int loadNumberField(const SettingsStore& s, const QString& key)
{
    GameState scratch;
    OneNumberLoader one{{s, DateTime()}, key};
    visitFields(scratch, one);
    return one.value;
}

void saveFeedFields(SettingsStore& s, int n, const DetourFeed& feed)
{
    Saver saver{s};
    visitFeed(n, feed, saver);
}

int readInt16(const SettingsStore& s, const QString& key, int fallback)
{
    return readNumber(s, key, fallback, -32768, 32767);
}

int readInt32(const SettingsStore& s, const QString& key, int fallback)
{
    return readNumber(s, key, fallback, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

DateTime readDate(const SettingsStore& s, const QString& key, DateTime fallback)
{
    bool ok = false;
    const DateTime value = DateTime::fromStoredText(s.get(key, QString()), &ok);
    return ok ? value : fallback;
}

void writeInt(SettingsStore& s, const QString& key, int value) { s.save(key, QString::number(value)); }

void writeDate(SettingsStore& s, const QString& key, DateTime value) { s.save(key, value.toStoredText()); }

} // namespace settingsfield
