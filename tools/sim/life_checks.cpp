/*
 * Checks a game state against the rules the simulation holds it to, and returns each broken rule
 * as a readable sentence, or an empty string when the rule holds. FieldOutOfRange tests fields
 * against inclusive ranges and reports only the first failure. ShelfOutOfOrder and
 * ReadMarksNotFinished test the read marks on the shelf, whose slots are used from 1 to
 * ShelfCount. StepNotAllowed tests one grid step against the exits of its cell.
 */
#include "life_checks.h"

#include "life/walk.h"
#include "state/activities.h"
#include "state/game_state.h"
#include "state/items.h"
#include "state/mood.h"

#include <QStringList>
#include <algorithm>

namespace {

// Both limits are inclusive; for example outside("Food_cnt", 100, 0, 99) gives "Food_cnt = 100,
// outside 0 to 99", and 99 gives an empty string.
QString outside(const char* field, int value, int low, int high)
{
    if (value >= low && value <= high)
        return {};
    return QStringLiteral("%1 = %2, outside %3 to %4").arg(QString::fromLatin1(field)).arg(value).arg(low).arg(high);
}

// Every finding in the list is already computed before this runs, so it only picks which one to
// report: the first non-empty one in list order.
QString firstOf(std::initializer_list<QString> findings)
{
    for (const QString& f : findings)
        if (!f.isEmpty())
            return f;
    return {};
}

} // namespace

QString FieldOutOfRange(const GameState& g)
{
    constexpr int kNoLimit = 32767;
    // The order of the list decides which fault is reported when several fields are wrong at once.
    QString found = firstOf({
        outside("Porun_temp", g.Porun_temp, kMoodLowest, kMoodHighest),
        outside("Porun_love", g.Porun_love, 0, kNoLimit),
        outside("Porun_level", g.Porun_level, 0, 1005),
        outside("Porun_cook", g.Porun_cook, 1, 9),
        outside("User_nm length", int(g.User_nm.size()), 0, 10),
        outside("Full_flag", g.Full_flag, 0, 1),
        outside("Book_total", g.Book_total, 0, kNoLimit),
        outside("Food_cnt", g.Food_cnt, 0, 99),
        outside("Resent_Item", g.Resent_Item, 0, 9),
        outside("Resent_SItem", g.Resent_SItem, 0, 12),
        outside("Talk_SItem", g.Talk_SItem, 0, 12),
        outside("Light", g.Light, 0, 1),
        outside("Diary_view", g.Diary_view, 0, 1),
        outside("Wopen", g.Wopen, 0, 1),
        outside("Inroom", g.Inroom, 0, 1),
        outside("Act_no", g.Act_no, NoActivity, kActNumbers - 1),
        outside("Out_Interval", g.Out_Interval, 0, 300),
        outside("Book_idx", g.Book_idx, 0, g.ShelfCount),
        outside("LightOff_cnt", g.LightOff_cnt, 0, kNoLimit),
        outside("Message_speed", g.Message_speed, 1, 3),
        outside("Sound_use", g.Sound_use, 0, 1),
        outside("Small_mode", g.Small_mode, 0, 1),
        outside("URL_timeout", g.URL_timeout, 1, 999),
        outside("First_flag", g.First_flag, 0, 1),
        outside("Daytime", g.Daytime, 0, 1),
        outside("ShelfReadCount", g.ShelfReadCount, 0, g.ShelfCount),
    });
    if (!found.isEmpty())
        return found;
    // Runs only once every range has passed, so an Out_Interval of 305 is reported as out of
    // range, not as a non-multiple.
    if (g.Out_Interval % 10 != 0)
        return QStringLiteral("Out_Interval = %1, not a multiple of 10").arg(g.Out_Interval);
    // The per-slot arrays are checked one slot at a time, and the slot number is added to the
    // message because all slots share one field name.
    for (int n = material::Nature; n <= material::kLast; ++n)
        if (const QString f = outside("Sozai_cnt", g.Sozai_cnt[size_t(n)], 0, 99); !f.isEmpty())
            return f + QStringLiteral(" (material %1)").arg(n);
    for (int n = item::kFirst; n <= item::kLast; ++n)
        if (const QString f = outside("Item_cnt", g.Item_cnt[size_t(n)], 0, 1); !f.isEmpty())
            return f + QStringLiteral(" (item %1)").arg(n);
    for (int n = 0; n <= 16; ++n)
        if (const QString f = outside("Diary_val", g.Diary_val[size_t(n)], 0, kNoLimit); !f.isEmpty())
            return f + QStringLiteral(" (slot %1)").arg(n);
    return {};
}

QString ShelfOutOfOrder(const GameState& g)
{
    const int counted = g.ShelfReadCount;
    // With 3 books counted read, the book in hand may only be 0 (none), 3 (the finished one on its
    // way back) or 4 (the next one).
    if (g.Book_idx != 0 && g.Book_idx != counted && g.Book_idx != counted + 1)
        return QStringLiteral("book %1 is in hand, but %2 books are counted read").arg(g.Book_idx).arg(counted);
    for (int i = 1; i <= g.ShelfCount; ++i) {
        const int read = g.Shelf[size_t(i)].read;
        // Slot counted + 1 is tested by neither branch, so the book after the counted ones may be
        // marked or unmarked.
        if (i <= counted && read != 1 && i != g.Book_idx)
            return QStringLiteral("book %1 is not marked read, but %2 books are counted read").arg(i).arg(counted);
        if (i > counted + 1 && read != 0)
            return QStringLiteral("book %1 is marked read, but only %2 books are counted read").arg(i).arg(counted);
    }
    return {};
}

int ReadMarks(const GameState& g)
{
    // Slot 0 is skipped, so the count covers slots 1 to ShelfCount.
    const auto first = g.Shelf.begin() + 1;
    return int(std::count_if(first, first + g.ShelfCount, [](const BookRecord& b) { return b.read == 1; }));
}

QString ReadMarksNotFinished(const GameState& g, int finished, bool finishedInHand)
{
    const int marks = ReadMarks(g);
    // For example, 4 marks and a finished book in hand agree with finished = 5.
    if (marks + (finishedInHand ? 1 : 0) == finished)
        return {};
    return QStringLiteral("%1 books are marked read%2, but %3 were finished")
        .arg(marks)
        .arg(finishedInHand ? QStringLiteral(" and one more is in hand") : QString())
        .arg(finished);
}

QString StepNotAllowed(QPoint from, int direction)
{
    // CellExits gives a bit mask of the directions open from that cell; any shared bit allows the
    // step.
    if (CellExits(from.x(), from.y()) & direction)
        return {};
    return QStringLiteral("a step in direction %1 from (%2, %3), where the room allows only %4")
        .arg(direction)
        .arg(from.x())
        .arg(from.y())
        .arg(CellExits(from.x(), from.y()));
}
