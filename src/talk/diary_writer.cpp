/*
 * Builds one diary entry from the day's counters and lists in GameState and appends it to the
 * diary file. WriteDiary reloads the taught words and has DiaryDay::write run its sections in a
 * fixed order. It then stamps Diary_date, appends the text and clears Diary_val and Diary_line.
 * Each section reads its own Diary_val slot, compares it with a threshold below, and uses draw()
 * both to pick a remark and to decide whether to write one. reportUnwritten shows a failed append
 * only once, until an append succeeds again.
 */
#include "diary_writer.h"

#include "diary_lines.h"
#include "life/atelier.h"
#include "platform/text_file.h"
#include "state/atelier_watcher.h"
#include "word_file.h"

#include <QDir>

using namespace diarylines;

namespace {

// A Porun_temp from 5 to 14 takes the middle-mood remarks.
constexpr int kLowMoodAtMost = 4;    // Porun_temp at or below: a bad day
constexpr int kHighMoodFrom = 15;  // at or above: a good day
constexpr int kManyCallsFrom = 4;
constexpr int kTouchesCounted = 5;
// dress() writes nothing unless the requests or the grants exceed this.
constexpr int kOftenAsked = 2; // above it, requests or grants are remarked on
constexpr int kOftenWoken = 3;
constexpr int kBooksCounted = 10;
constexpr int kMaterialsCounted = 50;
// Compared with the sum of Diary_val slots 9 to 13.
constexpr int kToyClicks = 5;
constexpr int kWindowOpened = 3;

// The entry as it is written: lines ending in CR LF, "＠" in the remarks
// replaced by the user's name.
class Entry {
public:
    explicit Entry(const QString& name) : name_(name) {}

    void line(const QString& text) { text_ += text + QStringLiteral("\r\n"); }
    void emptyLine() { text_ += QStringLiteral("\r\n"); }
    // A remark, its two lines (if so) each with a line end.
    void remark(Text text, bool emptyLineFirst = false)
    {
        if (emptyLineFirst)
            emptyLine();
        // Each embedded "\n" becomes CR LF and line() adds the final one, so a two-line remark
        // gives two diary lines.
        line(QString::fromUtf16(text).replace(u'\n', QStringLiteral("\r\n")).replace(u'＠', name_));
    }
    const QString& text() const { return text_; }

private:
    QString name_;
    QString text_;
};

class DiaryDay {
public:
    // The user's name is copied into the Entry here, so a rename after construction does not reach
    // this entry.
    DiaryDay(Atelier& a) : a_(a), g_(a.core.g), out_(a.core.g.User_nm) {}

    // The date line shows Diary_date as stored before WriteDiary replaces it with the current
    // time.
    QString write()
    {
        out_.line(kDiaryMarker);
        out_.line(g_.Diary_date.japaneseDate());
        out_.emptyLine();
        taughtPhrase();
        away();
        mood();
        calls();
        touches();
        dress(kCoat, g_.Diary_val[4], g_.Diary_val[7]);
        dress(kBraid, g_.Diary_val[5], g_.Diary_val[8]);
        dress(kHairstyle, g_.Diary_val[15], g_.Diary_val[16]);
        woken();
        books();
        materials();
        thanks();
        toys();
        window();
        lists();
        news();
        return out_.text();
    }

private:
    // Rounds Rand() * n to the nearest integer, ties to even. For a Rand() from 0 to 1 this gives
    // 0 to n, with the two ends half as likely as the rest; so draw(1) is an even coin and draw(3)
    // has four outcomes.
    int draw(int n) { return roundHalfEven(a_.core.Rand() * n); }
    bool inRoom() const { return g_.Inroom != 0; }

    void taughtPhrase()
    {
        const auto& words = g_.WordList;
        // No phrase when the word list is empty or draw(4) gives 0. Otherwise one is picked by
        // floor and its backslashes become spaces, so it stays one line.
        if (words.empty() || draw(4) == 0)
            return;
        const TaughtWord& w = words[size_t(floorInt(a_.core.Rand() * double(words.size())))];
        out_.line(QString(w.text).replace(u'\\', u' '));
        out_.emptyLine();
    }

    void away()
    {
        if (!inRoom())
            out_.remark(kAway[size_t(draw(3))]);
    }

    void mood()
    {
        const int t = g_.Porun_temp;
        if (t <= kLowMoodAtMost) {
            // c is 0 to 3; 3 writes nothing.
            const int c = draw(3);
            if (c < 2)
                out_.remark(kLowMood[size_t(c)]);
            else if (c == 2)
                out_.line(QString::fromUtf16(kLowMood[2]).replace(u'％', inRoom() ? QStringLiteral("この") : QStringLiteral("あの")));
        } else if (t >= kHighMoodFrom) {
            // c runs 0 to 5: 0 to 3 pick from kHighMood, 4 picks by place, 5 writes nothing.
            const int c = draw(5);
            if (c < 4)
                out_.remark(kHighMood[size_t(c)]);
            else if (c == 4 && inRoom())
                out_.remark(kHighMoodInRoom[draw(4) != 0 ? 0 : 1]);
            else if (c == 4)
                out_.remark(kHighMoodOut[draw(3) != 0 ? 0 : 1]);
        } else {
            const int c = draw(5);
            if (c < 4)
                out_.remark(kMidMood[size_t(c)]);
            else if (c == 4)
                out_.remark(inRoom() ? kMidMoodInRoom : kMidMoodOut);
        }
    }

    void calls()
    {
        // Diary_val[0] counts calls. Four or more give a stock remark, and 1 to 3 give the exact
        // count half the time. None gives a remark about not talking, except that out of the room
        // a draw(2) of 2 writes nothing.
        const int n = g_.Diary_val[0];
        if (n >= kManyCallsFrom) {
            out_.remark(kManyCalls[size_t(draw(3))]);
        } else if (n >= 1) {
            if (draw(1) == 0)
                out_.line(g_.User_nm + QStringLiteral("に") + QString::number(n) + QStringLiteral("回呼ばれた"));
        } else if (inRoom()) {
            out_.remark(kNoCallsInRoom[size_t(draw(3))]);
        } else {
            const int c = draw(2);
            if (c == 0)
                out_.remark(kNoCallsInRoom[0]);
            else if (c == 1)
                out_.remark(kNoCallsOut);
        }
    }

    void touches()
    {
        // Diary_val[1] counts touches. Above 5 gives a stock remark; 1 to 5 gives the count half
        // the time.
        const int n = g_.Diary_val[1];
        if (n > kTouchesCounted)
            out_.remark(kManyTouches[size_t(draw(2))]);
        else if (n >= 1 && draw(1) == 0)
            out_.line(g_.User_nm + QStringLiteral("に") + QString::number(n) + QStringLiteral("回触られた"));
    }

    void dress(const DressRemarks& r, int requests, int grants)
    {
        // The others index is c, less one past grantDraw. Example for kCoat with 1 grant: c = 0
        // writes granted, c = 1 others[0], c = 2 others[1], c = 3 changedOften.
        if (grants <= kOftenAsked && requests <= kOftenAsked)
            return;
        const int c = draw(3);
        if (c == 3)
            out_.remark(grants < 1 ? r.askedOften : r.changedOften);
        else if (c == r.grantDraw)
            out_.remark(grants < 1 ? r.refusedTwoLines : r.granted);
        else
            out_.remark(r.others[c < r.grantDraw ? size_t(c) : size_t(c - 1)]);
    }

    void woken()
    {
        if (g_.Diary_val[6] > kOftenWoken)
            out_.remark(kWoken[size_t(draw(3))]);
    }

    void books()
    {
        const int n = g_.Diary_val[2];
        if (n < 1)
            return;
        // Diary_val[2] counts books added. The remark follows an empty line, and the follow-up is
        // skipped when draw(2) gives 2.
        const auto& lines = n > kBooksCounted ? kManyBooks : kSomeBooks;
        out_.remark(lines[size_t(draw(1))], true);
        const int c = draw(2);
        if (c < 2)
            out_.remark(kBooksFollowUp[size_t(c)]);
    }

    void materials()
    {
        const int n = g_.Diary_val[3];
        // Diary_val[3] counts materials supplied; more than 50 takes the larger tables.
        if (n > kMaterialsCounted) {
            out_.remark(kHeapsOfMaterials[size_t(draw(2))], true);
            out_.remark(kHeapsFollowUp[size_t(draw(3))]);
        } else if (n >= 1) {
            out_.remark(kSomeMaterials[size_t(draw(1))], true);
            out_.remark(kSomeFollowUp[size_t(draw(2))]);
        }
    }

    void thanks()
    {
        // Only on a day when books or materials came in. A draw(5) below 2 writes thanks, about
        // three times in ten for a uniform Rand().
        if (g_.Diary_val[2] + g_.Diary_val[3] <= 0)
            return;
        const int c = draw(5);
        if (c < 2)
            out_.remark(kThanks[size_t(c)]);
    }

    // The toy clicked more than every other one, if there is one: 9 his doll,
    // 10 his brother's, 13 the cushion (the slots of Diary_val).
    int favouriteToy() const
    {
        for (int slot : {9, 10, 13}) {
            bool above = true;
            // A slot wins only by beating all four others strictly, slots 11 and 12 included. For
            // example, 9 = 4 and 10 = 4 leaves no winner, so the result is 0 and the general
            // remarks are used.
            for (int other = 9; other <= 13; ++other)
                above = above && (other == slot || g_.Diary_val[size_t(slot)] > g_.Diary_val[size_t(other)]);
            if (above)
                return slot;
        }
        return 0;
    }

    void toys()
    {
        int clicks = 0;
        for (int slot = 9; slot <= 13; ++slot)
            clicks += g_.Diary_val[size_t(slot)];
        if (clicks <= kToyClicks)
            return;
        // A c of 0 or 1 indexes the two-entry tables; 2 writes nothing.
        const int c = draw(2);
        if (c == 2)
            return;
        const int toy = favouriteToy();
        const auto& lines = toy == 9 ? kOwnDoll : toy == 10 ? kBrothersDoll : toy == 13 ? kCushion : kItemsInGeneral;
        // Unlike remark(), each part of a two-line remark gets its own preceding empty line.
        for (const QString& part : QString::fromUtf16(lines[size_t(c)]).split(u'\n')) {
            out_.emptyLine();
            out_.line(QString(part).replace(u'＠', g_.User_nm));
        }
    }

    void window()
    {
        if (g_.Diary_val[14] <= kWindowOpened)
            return;
        const int c = draw(3);
        if (c < 2)
            out_.remark(kWindow[size_t(c)], true);
    }

    void list(const QString& heading, QString items, const QString& end)
    {
        if (items.isEmpty())
            return;
        // Only one trailing separator is dropped; the inner separators stay as gathered.
        if (items.endsWith(end))
            items.chop(end.size());
        out_.emptyLine();
        out_.line(heading);
        out_.line(items);
    }

    void lists()
    {
        // Books are kept one per line; dishes and items are separated by 、.
        list(QStringLiteral("[読んだ本]"), g_.Diary_line[0], QStringLiteral("\r\n"));
        list(QStringLiteral("[作った料理]"), g_.Diary_line[1], QStringLiteral("、"));
        list(QStringLiteral("[練成したアイテム]"), g_.Diary_line[2], QStringLiteral("、"));
    }

    void news()
    {
        const auto& feeds = g_.Feeds;
        // Feeds 1 to 3 only; skipped when none has items or draw(3) gives 0.
        if (feeds[1].RDF_cnt + feeds[2].RDF_cnt + feeds[3].RDF_cnt <= 0 || draw(3) == 0)
            return;
        int h = 0;
        // Redraws until it lands on a feed with items. The loop ends because the sum above is
        // positive, so at least one count is.
        do
            h = draw(2) + 1;
        while (feeds[size_t(h)].RDF_cnt <= 0);
        const DetourFeed& feed = feeds[size_t(h)];
        // draw(RDF_cnt - 1) spans indexes 0 to RDF_cnt - 1.
        const QString& title = feed.Item_title[size_t(draw(feed.RDF_cnt - 1))];
        if (title.isEmpty())
            return;
        out_.emptyLine();
        out_.line(QStringLiteral("[今日のニュース]"));
        out_.line(title);
    }

    Atelier& a_;
    GameState& g_;
    Entry out_;
};

// Told once: the failures that follow are not shown until an entry was written.
void reportUnwritten(AtelierCore& a, const safefile::FileProblem& problem)
{
    // WriteDiary clears diaryProblemShown after a successful append, so the next failure is
    // reported again.
    if (a.diaryProblemShown)
        return;
    a.diaryProblemShown = true;
    a.os.desktop.messageBox(QStringLiteral("ポルンの日記に今日の分を書き足せませんでした。\r\n%1\r\n%2。")
                                .arg(QDir::toNativeSeparators(problem.path), problem.reason),
                            QStringLiteral("ポルンのアトリエ"), Desktop::Buttons::Ok, Desktop::Icon::Warning);
}

} // namespace

void WriteDiary(Atelier& a)
{
    GameState& g = a.core.g;
    // Reloaded first, so taughtPhrase() draws from the word file as it is now.
    g.WordList = ReadWordFile(a.core.dataPath(QStringLiteral("word")));
    const QString entry = DiaryDay(a).write();
    // Stamped whether or not the append succeeds.
    g.Diary_date = a.core.Now();
    // An entry the diary cannot take (it cannot be read, or would grow past
    // what can be read back) is lost with a word to the user; the day's
    // counts are consumed all the same, so they never pile up.
    if (const safefile::Outcome problem = textfile::appendChecked(a.core.dataPath(QStringLiteral("diary")), entry)) {
        reportUnwritten(a.core, *problem);
    } else {
        a.core.diaryProblemShown = false;
        // The watcher, when present, sees only entries that were appended.
        if (a.core.watcher)
            a.core.watcher->diaryWritten(entry);
    }
    for (QString& line : g.Diary_line)
        line.clear();
    g.Diary_val.fill(0);
}
