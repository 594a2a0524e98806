/*
 * Chooses what Porun says by himself in a conversation. Talk_first reacts to being called,
 * according to what he is doing. Talk_idle speaks when the menu waits, often parting through
 * part(), which ends the talk. Talk_topic loops over taught words, subjects, detour stories and
 * the time talk until one says something other than his last line. Most choices come from
 * roundDraw and from thresholds on Porun_temp and Porun_love; the bool a topic returns tells the
 * loop whether to draw again.
 */
#include "small_talk.h"

#include "activity_kinds.h"
#include "life/atelier.h"
#include "conversation.h"
#include "news_talk.h"
#include "render/balloon.h"
#include "render/closeup.h"
#include "state/activities.h"
#include "small_talk_lines.h"
#include "talk_phase.h"
#include "word_teaching.h"
#include "state/day_counts.h"

namespace {

constexpr int kGoodMood = 5;   // Porun_temp from which he is in a good mood
constexpr int kCheerful = 10;  // Porun_temp from which he smiles at rest
constexpr int kSettled = 15;   // Porun_temp from which he feels at home
constexpr int kWarm = 11;      // Porun_love from which he shows he cares

// Scales a random draw by n and rounds half to even. For a uniform draw in [0,1) the result is 0
// to n, with 0 and n each half as likely as a value between them; for example, n = 2 gives 0, 1
// and 2 with weights 1, 2 and 1.
int roundDraw(Atelier& a, int n) { return roundHalfEven(a.core.Rand() * n); }

// The weather of the window scene: 0 clear, 1 cloudy, 2 rain.
int weather(const Atelier& a) { return a.core.life.SceneIndex / 4; }

// Says a parting line, then ends the conversation with Talk_end.
Task<> part(Atelier& a, const Line& line)
{
    EnterPhase(a, TalkPhase::Speaking);
    co_await SayLine(a.stage, line, 0);
    Talk_end(a);
}

const Line& byMeal(AtelierCore& a, const std::array<Line, 3>& lines)
{
    // The hour test comes first: more than two by hoursCrossed gives lines[0] (hungry), fewer than
    // 59 by minutesCrossed gives lines[1] (just ate), and anything between gives lines[2].
    const DateTime meal = a.g.Act_end[CoolDownSlot(Meal)];
    const DateTime now = a.Now();
    if (hoursCrossed(meal, now) > 2)
        return lines[0];
    if (minutesCrossed(meal, now) < 59)
        return lines[1];
    return lines[2];
}

// True only when the draw rounds to 0, that is when Rand() * 4 is at most 0.5, an eighth of a
// uniform draw.
bool oneInEight(Atelier& a) { return roundDraw(a, 4) == 0; }

// The time talk; false when its line was the last one said.
Task<bool> timeTalk(Atelier& a)
{
    const GameState& g = a.core.g;
    const int hour = a.core.Now().hour();
    const QString h = QString::number(hour);
    const int w = weather(a);
    // Below kGoodMood the 12 and 15 o'clock lines are skipped, and every hour gives kWhatIsIt.
    const bool good = g.Porun_temp >= kGoodMood;
    if (hour == 15 && good)
        co_return co_await SayAfresh(a.stage, kSnackTime[size_t(roundDraw(a, 2))]);
    if (hour == 12 && good) {
        const int d = roundDraw(a, 2);
        // d is 0 to 2: 0 and 1 ask a question, and 2 goes by the time since his meal.
        co_return co_await SayAfresh(a.stage, d < 2 ? kLunchQuestions[size_t(d)] : byMeal(a.core, kLunchMeal));
    }
    if (!good)
        co_return co_await SayAfresh(a.stage, kWhatIsIt);
    const int d = roundDraw(a, 2);
    if (hour >= 19 && hour <= 22)
        co_return co_await SayAfresh(a.stage, d < 2 ? kNight[size_t(d)] : kNightSky[size_t(w)]);
    // This block covers hours 23 to 2; the blocks after it take 3 to 6, 7 to 9, 17 and 18, and the
    // remaining daytime hours 10, 11, 13, 14 and 16.
    if (hour <= 2 || hour == 23) {
        if (d == 0)
            co_return co_await SayAfresh(a.stage, kUpLate[g.Porun_love < kWarm ? 0 : 1]);
        if (d == 1)
            co_return co_await SayAfresh(a.stage, Line{}, QStringLiteral("もう") + h + QStringLiteral("時だぜ\\夜更かしするのか？"));
        co_return co_await SayAfresh(a.stage, kTomorrow[size_t(w)]);
    }
    if (hour <= 6) {
        if (d == 0)
            co_return co_await SayAfresh(a.stage, kEarlyBird[g.Porun_love < kWarm ? 0 : 1]);
        if (d == 1)
            co_return co_await SayAfresh(a.stage, kStillEarly, QStringLiteral("まだ") + h + QStringLiteral("時だぜ\\早起きだな"));
        // Seven times in eight, the morning greeting keeps its text but is said with a default
        // face.
        co_return co_await SayAfresh(a.stage, oneInEight(a) ? kMorningHello : Line{.text = kMorningHello.text});
    }
    if (hour <= 9) {
        if (d == 0)
            co_return co_await SayAfresh(a.stage, kMorning[g.Porun_love > 10 ? 0 : 1]);
        if (d == 1)
            co_return co_await SayAfresh(a.stage, byMeal(a.core, kBreakfast));
        co_return co_await SayAfresh(a.stage, oneInEight(a) ? kMorningHello : kWhatToDoToday);
    }
    if (hour == 17 || hour == 18) {
        if (d == 0) {
            // roundDraw(a, 1) == 0 is the lower half of the draw, so a warm Porun says the evening
            // pair about half the time.
            if (g.Porun_love > 10 && roundDraw(a, 1) == 0) {
                // The pair goes through SayAll rather than SayAfresh, so it is never checked
                // against his last line and always counts as said.
                co_await SayAll(a.stage, kEveningPair, 0);
                co_return true;
            }
            co_return co_await SayAfresh(a.stage, kEvening);
        }
        co_return co_await SayAfresh(a.stage, d == 1 ? byMeal(a.core, kDinner) : kEveningSky[size_t(w)]);
    }
    if (d == 0)
        co_return co_await SayAfresh(
            a.stage, g.Porun_love > 10 && roundDraw(a, 1) == 0 ? kHowAreYou : kDaySky[size_t(w)]);
    if (d == 1) {
        // Built on the spot and shown with ShowMsg, so it returns true without the last-line
        // check, like the plain "おっす！" below.
        co_await ShowMsg(a.stage, h + QStringLiteral("時だな\\＠は今何してるんだ？"), 0);
        co_return true;
    }
    if (oneInEight(a))
        PutOnFace(a.stage, kCheerfulFace);
    co_await ShowMsg(a.stage, QStringLiteral("おっす！"), 0);
    // Puts back the eyes that the cheerful face, drawn one time in eight, changed.
    Draw_Porun(a.stage, Open);
    co_return true;
}

// A subject of his own; false when its line was the last one said.
Task<bool> subject(Atelier& a)
{
    const GameState& g = a.core.g;
    // Draws 0 to 5; a 5 falls to the time talk.
    switch (roundDraw(a, 5)) {
    case 0: co_return co_await SayAfresh(a.stage, kBooks[size_t(roundDraw(a, 2))]);
    case 1: co_return co_await SayAfresh(a.stage, kDishes, DishesLine(g.Porun_cook));
    case 2: {
        const int line = AlchemySkillLine(g.Porun_level);
        // Level 180 and up gives 4, past the end of the table, so the level is told as a number.
        if (line < int(kAlchemySkill.size()))
            co_return co_await SayAfresh(a.stage, kAlchemySkill[size_t(line)]);
        co_return co_await SayAfresh(a.stage, kAlchemyLevel,
                         QStringLiteral("今の練成レベルは数字で言うと") + QString::number(g.Porun_level) + QStringLiteral("だぜ！"));
    }
    case 3: {
        // Example: Porun_temp 12 is at least 5 and below 15, so kRoomFeeling[1].
        const int feeling = g.Porun_temp < kGoodMood ? 0 : g.Porun_temp < kSettled ? 1 : 2;
        co_return co_await SayAfresh(a.stage, kRoomFeeling[feeling]);
    }
    case 4:
        if (g.Favorite_book.isEmpty())
            co_return co_await SayAfresh(a.stage, kNoFavouriteBook);
        co_return co_await SayAfresh(a.stage, kFavouriteBook,
            QStringLiteral("「") + g.Favorite_book + QStringLiteral("」って本が面白かったよ！"));
    default: co_return co_await timeTalk(a);
    }
}

// A taught phrase, said with its emotion; false when it was the last line.
Task<bool> taughtWord(Stage& a)
{
    const std::vector<TaughtWord>& words = a.core.g.WordList;
    // Needs a non-empty WordList, which Talk_topic checks before calling; floorInt keeps the index
    // below the size.
    const TaughtWord& w = words[size_t(floorInt(a.core.Rand() * double(words.size())))];
    const Line face = EmotionFace(w.emotion);
    PutOnFace(a, face);
    // On a repeat the emotion face stays on; Talk_topic redraws the eyes before its next draw.
    if (!co_await SayAfresh(a, Line{}, w.text))
        co_return false;
    Draw_Porun(a, Open);
    Draw_Porun_Cheek(a, false);
    co_return true;
}

// A story from a detour, if he heard any, else the time talk; false when
// that said the last line again.
Task<bool> news(Atelier& a)
{
    const auto& feeds = a.core.g.Feeds;
    // Counts all items, not only new ones, and ignores feed addresses; feed 0 is not counted.
    if (feeds[1].RDF_cnt + feeds[2].RDF_cnt + feeds[3].RDF_cnt == 0)
        co_return co_await timeTalk(a);
    int h = 0;
    do
        h = roundDraw(a, 2) + 1;
    while (feeds[size_t(h)].RDF_cnt <= 0);
    const DetourFeed& feed = feeds[size_t(h)];
    // k is 0 to RDF_cnt - 1. An empty title says nothing but still counts as said.
    const int k = roundDraw(a, feed.RDF_cnt - 1);
    if (!feed.Item_title[size_t(k)].isEmpty())
        co_await Talk_news(a.stage, feed.Item_title[size_t(k)]);
    co_return true;
}

// Said when called while dozing.
Task<> wokenUp(Atelier& a)
{
    CountForDiary(a.core.g, 6);
    const int h = roundDraw(a, 2);
    if (a.core.g.Porun_temp >= kGoodMood)
        co_await SayLine(a.stage, h == 2 ? kYawn : kWokenDrowsy[size_t(h)], 0);
    else
        co_await SayLine(a.stage, h == 0 ? kGrumble : h == 1 ? kSleepy : kSilence, 0);
}

Task<> calledInBath(Atelier& a)
{
    // The blush is turned on here, and this function never turns it off.
    Draw_Porun_Cheek(a.stage, true);
    if (a.core.g.Porun_temp >= kGoodMood) {
        a.core.g.MouthFace = 3;
        const int g = roundDraw(a, 2);
        co_await SayLine(a.stage, g == 0 ? kStartledInBath : g == 1 ? kCalledInBath : kSneeze, 0);
    } else {
        a.core.g.EyeFace = 3;
        a.core.g.MouthFace = 3;
        const int g = roundDraw(a, 2);
        co_await SayLine(a.stage, g == 0 ? kGrumble : g == 1 ? kNotInTheBath : kWhatDoYouWant, 0);
    }
}

Task<> calledWhileReading(Atelier& a)
{
    const GameState& g = a.core.g;
    if (g.Porun_temp >= kGoodMood) {
        // The draw is 0 to 3, so 2 and 3 lead to a topic, and 0 and 1 name the book at Book_idx.
        if (roundDraw(a, 3) + 1 > 2)
            co_await Talk_topic(a);
        else
            co_await SayLine(a.stage, Line{},
                QStringLiteral("「") + g.Shelf[size_t(g.Book_idx)].title + QStringLiteral("」を読んでたとこだよ"), 0);
        co_return;
    }
    co_await SayLine(a.stage, kBusyReading[size_t(roundDraw(a, 2))], 0);
}

// The idle menu of any activity: a topic, or he goes back.
Task<> idleGeneral(Atelier& a)
{
    GameState& g = a.core.g;
    g.EyeFace = 1;
    Draw_Porun(a.stage, Open);
    g.MouthFace = g.Porun_temp >= kCheerful ? 1 : 3;
    // d is 1 to 10. In a good mood, 3 to 10 talk on and 1 or 2 part. In a bad mood, 5 to 10 talk
    // on and 1 to 4 part.
    const int d = roundDraw(a, 9) + 1;
    if (g.Porun_temp >= kGoodMood) {
        if (d > 2)
            co_await Talk_topic(a);
        else
            co_await part(a, kGoingBack);
    } else if (d > 4) {
        co_await Talk_topic(a);
    } else {
        co_await part(a, kGoingBackIfNothing);
    }
}

} // namespace

QString DishesLine(int cookingSkill)
{
    static const char16_t* const kDishNames[] = {
        u"三色団子、", u"ラズベリータルト、", u"ピザ、", u"ラーメン、",
        u"ハニートースト、", u"ミートスパゲティ、", u"カレー、", u"サンドイッチだよ",
    };
    QString line = QStringLiteral("作れる料理は");
    for (int i = 0; i < 8; ++i)
        if (cookingSkill > 7 - i)
            line += QString::fromUtf16(kDishNames[i]);
    return line;
}

int AlchemySkillLine(int level)
{
    constexpr int kLevels[] = {30, 90, 120, 180};
    int line = 0;
    // Counts the thresholds reached: 0 to 29 gives 0, 30 to 89 gives 1, 90 to 119 gives 2, 120 to
    // 179 gives 3, and 180 and up gives 4. For example, level 100 gives 2.
    while (line < 4 && level >= kLevels[line])
        ++line;
    return line;
}

Task<> Talk_first(Atelier& a)
{
    const GameState& g = a.core.g;
    // Dozing is tested before bathing and reading, so it wins if more than one holds.
    if (IsDozing(g))
        co_await wokenUp(a);
    else if (IsBathing(g))
        co_await calledInBath(a);
    else if (IsReading(g))
        co_await calledWhileReading(a);
    else
        co_await Talk_topic(a);
}

Task<> Talk_idle(Atelier& a)
{
    GameState& g = a.core.g;
    const bool good = g.Porun_temp >= kGoodMood;
    if (IsDozing(g)) {
        // While dozing, a good mood parts only on 0 and a bad one on 0 to 3. Draws of 8 or 9 yawn
        // without ending the talk, and other draws go on to idleGeneral.
        const int d = roundDraw(a, 9);
        if (good && d == 0)
            co_return co_await part(a, kBackToSleepTired);
        if (!good && d <= 3)
            co_return co_await part(a, kBackToSleep);
        if (d >= 8)
            co_return co_await SayLine(a.stage, kYawn, 0);
    } else if (IsReading(g)) {
        g.EyeFace = 1;
        Draw_Porun(a.stage, Open);
        // l is 1 to 20. A good mood goes back to the book on 1 or 2, and a bad one on 1 to 9.
        const int l = roundDraw(a, 19) + 1;
        if (good && l < 3)
            co_return co_await part(a, kBackToBookGlad);
        if (!good && l < 10)
            co_return co_await part(a, kBackToBook);
    } else if (IsBathing(g)) {
        // The range is 0 to 4 in a good mood and 0 to 8 in a bad one, so the sneeze takes 3 and 4,
        // or 7 and 8.
        const int d = roundDraw(a, good ? 4 : 8);
        if (good && d == 0)
            co_return co_await part(a, kBackToBathCold);
        if (!good && d <= 3)
            co_return co_await part(a, kLaterInBath);
        if (d >= (good ? 3 : 7))
            co_return co_await SayLine(a.stage, kSneeze, 0);
    }
    co_await idleGeneral(a);
}

Task<> Talk_topic(Atelier& a)
{
    // Draws again each time a topic turns out to repeat his last line.
    for (;;) {
        a.core.g.EyeFace = 1;
        Draw_Porun(a.stage, Open);
        const int d = roundDraw(a, 3);
        // With no taught words, a 0 falls through to the time talk, as a 3 does.
        if (d == 0 && !a.core.g.WordList.empty()) {
            if (co_await taughtWord(a.stage))
                co_return;
        } else if (d == 1) {
            if (co_await subject(a))
                co_return;
        } else if (d == 2) {
            if (co_await news(a))
                co_return;
        } else if (co_await timeTalk(a)) {
            co_return;
        }
    }
}
