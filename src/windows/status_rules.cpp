#include "status_rules.h"

#include "platform/random_source.h"
#include "state/game_state.h"
#include "state/items.h"

#include <algorithm>
#include <cmath>

namespace {

// Title thresholds.
constexpr int kCookingClassSkill = 8;    // cooking skill from which the atelier is a cooking class
constexpr double kComicRoomShare = 70.0; // per cent of comics above which it is a comic room
constexpr int kComicGenre = 1;
constexpr int kLibraryBooks = 1000;      // books read above which it is a library
constexpr int kLarderFood = 90;          // food above which it is a larder
constexpr int kNapRoomMood = 5;          // mood below which it is a nap room
constexpr int kSuiteMood = 15;           // mood from which it is a suite

constexpr const char* kDefaultTimeout = "20";
constexpr double kLongestTimeout = 999; // seconds; the box holds three characters

int comicCount(const GameState& g)
{
    int comics = 0;
    for (int i = 1; i <= g.ShelfCount; ++i)
        if (g.Shelf[size_t(i)].genre == kComicGenre)
            ++comics;
    return comics;
}

// The text as a number, when it is one.
bool parseNumber(const QString& text, double* value)
{
    bool ok = false;
    *value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(*value);
}

} // namespace

int ItemsMade(const GameState& g)
{
    int made = 0;
    for (int i = item::kFirst; i <= item::kLast; ++i)
        if (g.Item_cnt[size_t(i)] == 1)
            ++made;
    return made;
}

QString AtelierTitle(const GameState& g, const QString& current)
{
    if (ItemsMade(g) == item::kLast)
        return QStringLiteral("ポルンのアトリエ");
    if (g.Porun_cook >= kCookingClassSkill)
        return QStringLiteral("料理教室");
    if (g.ShelfCount > 0)
        return double(comicCount(g)) / g.ShelfCount * 100 > kComicRoomShare ? QStringLiteral("漫画部屋") : current;
    if (g.Book_total > kLibraryBooks)
        return QStringLiteral("図書館");
    if (g.Food_cnt > kLarderFood)
        return QStringLiteral("食料庫");
    if (g.Porun_temp < kNapRoomMood)
        return QStringLiteral("仮眠室");
    if (g.Porun_temp >= kSuiteMood)
        return QStringLiteral("スィートルーム");
    return current;
}

QString ZeroPadded(int value, int digits)
{
    const QString number = QString::number(std::abs(value)).rightJustified(digits, u'0');
    return value < 0 ? u'-' + number : number;
}

QString ValidTimeoutText(const QString& text)
{
    double value = 0;
    return parseNumber(text, &value) && value >= 1 ? text : QString::fromLatin1(kDefaultTimeout);
}

int TimeoutSeconds(const QString& text)
{
    double value = 0;
    parseNumber(ValidTimeoutText(text), &value);
    return roundHalfEven(std::min(value, kLongestTimeout));
}

QString VersionText()
{
    return QStringLiteral("ポルンのアトリエ Ver.%1.%2%3")
        .arg(ATELIER_VERSION_MAJOR)
        .arg(ATELIER_VERSION_MINOR)
        .arg(ATELIER_VERSION_REVISION);
}
