/*
 * Porun retells the titles his detour feeds brought back. StartNewsTalk picks one of detours 1 to
 * 3 that has new items, introduces it and starts rdf_timer, whose tick tells the first story.
 * cmd_RDF_Click then steps NewsIndex through the rest or opens the current item's link, and at the
 * end returns to the menu with talk_timer running again. Talk_news shapes one title with a hearsay
 * ending and the reaction of the keyword list it falls under. NewsFeed, NewsIndex and NewsCount
 * carry the state from step to step.
 */
#include "news_talk.h"

#include "feeds/character_references.h"
#include "life/atelier.h"
#include "lines.h"
#include "render/balloon.h"
#include "render/closeup.h"
#include "talk_phase.h"

namespace {

constexpr int kNoList = -1;
// Index 0 is searched after 8 and index 9 last, and a later find wins, so list 9 beats every other
// list and list 0 beats lists 1 to 8.
constexpr int kSearchOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 0, 9};

// How he says a story of each keyword list, and what he adds.
const Line kReactions[] = {
    {Eye::Troubled, Mouth::Plain, Open, Blush::Off, u"悲しいな・・"},
    {Eye::Plain, Mouth::Smile, Open, Blush::Off, u"うれしーな♪"},
    {Eye::Plain, Mouth::Smile, Open, Blush::Off, u"面白そうだな！"},
    {Eye::Plain, Mouth::Smile, Open, Blush::Off, u"うまそ～！"},
    {Eye::Troubled, Mouth::Plain, Open, Blush::Off, u"大変だな・・"},
    {Eye::Plain, Mouth::Plain, Open, Blush::During, u"うう～・・"},
    {Eye::Plain, Mouth::Plain, Open, Blush::Off, u"すごいなぁ・・"},
    {Eye::Troubled, Mouth::Plain, Open, Blush::Off, u"うーん・・・"},
    {Eye::Cross, Mouth::Plain, Open, Blush::Off, u"ヤだな・・"},
    {Eye::Plain, Mouth::Plain, Open, Blush::Off, u""},
};
// Used when no list matches; its empty text means only the hearsay ending follows the title.
const Line kUnmatched{Eye::Plain, Mouth::Smile, Open, Blush::Off, u""};
// Picked by roundHalfEven(Rand() * 2), so the index is 0, 1 or 2.
const char16_t* const kHearsay[] = {u"だってさ", u"らしいぜ", u"なんだって"};

const Line kNoDetours{Eye::Keep, Mouth::Plain, NoRedraw, Blush::Off, u"寄り道先がひとつも\\登録されてねーぞ"};
const Line kNoNews{Eye::Keep, Mouth::Plain, NoRedraw, Blush::Off, u"新しい話は聞けなかったよ\\今度出かけた時に\\聞いてくるな"};
const Line kStoryFace{Eye::Plain, Mouth::Smile, Open, Blush::Off, u""};

// The feed chosen by StartNewsTalk; it only means something after NewsFeed has been set there.
DetourFeed& feed(Atelier& a) { return a.core.g.Feeds[size_t(a.talk.NewsFeed)]; }

int newItems(const DetourFeed& f)
{
    // A feed with no address counts as having no new items, whatever its flags say.
    if (f.RDF_url.isEmpty())
        return 0;
    int count = 0;
    // Only the first RDF_cnt flags are counted.
    for (int k = 0; k < f.RDF_cnt; ++k)
        count += f.RDF_New_flag[size_t(k)] != 0 ? 1 : 0;
    return count;
}

Task<> tellItem(Atelier& a)
{
    DetourFeed& f = feed(a);
    // Items are taken by position, so the stories told are positions 0 to NewsCount - 1; each
    // one's new flag is cleared as it is told.
    f.RDF_New_flag[size_t(a.talk.NewsIndex)] = 0;
    co_await Talk_news(a.stage, f.Item_title[size_t(a.talk.NewsIndex)]);
}

} // namespace

int KeywordListOf(const QString& title, const std::array<QString, 10>& keywords)
{
    int match = kNoList;
    // Example: a title that matches lists 2 and 0 gives 0, because 0 is searched after 2.
    for (int list : kSearchOrder)
        for (const QString& keyword : keywords[size_t(list)].split(u','))
            if (!keywords[size_t(list)].isEmpty() && title.contains(keyword))
                match = list;
    return match;
}

Task<> Talk_news(Stage& a, const QString& storedTitle)
{
    const QString title = DecodeCharacterReferences(storedTitle);
    const QString ending = QString::fromUtf16(kHearsay[roundHalfEven(a.core.Rand() * 2)]);
    const int list = KeywordListOf(title, a.core.g.Keywords);
    const Line& face = list == kNoList ? kUnmatched : kReactions[list];
    // With a match, the reaction comes after the balloon's line break "\\": title, ending, break,
    // reaction. Without a match, the ending follows the title directly.
    const QString text = list == kNoList ? ending : ending + u'\\' + QString::fromUtf16(face.text);
    co_await SayLine(a, face, title + text, 0);
}

Task<> StartNewsTalk(Atelier& a)
{
    auto& feeds = a.core.g.Feeds;
    int count = 0;
    for (int n = 1; n <= 3; ++n)
        count += newItems(feeds[size_t(n)]);
    // Having no addresses at all is answered with kNoDetours before the no-news line is
    // considered.
    if (feeds[1].RDF_url.isEmpty() && feeds[2].RDF_url.isEmpty() && feeds[3].RDF_url.isEmpty())
        co_return co_await SayLine(a.stage, kNoDetours, 0);
    if (count == 0)
        co_return co_await SayLine(a.stage, kNoNews, 0);
    int chosen = 0;
    // Draws again until one of feeds 1 to 3 has new items; the loop ends because count is above
    // zero here. Feed 0 is never picked.
    do
        chosen = roundHalfEven(a.core.Rand() * 2) + 1;
    while (newItems(feeds[size_t(chosen)]) == 0);
    a.talk.NewsCount = newItems(feeds[size_t(chosen)]);
    // talk_timer stays stopped for the whole news talk; cmd_RDF_Click starts it again after the
    // last story.
    a.core.timers.talk_timer->stop();
    EnterPhase(a, TalkPhase::News);
    a.talk.NewsFeed = chosen;
    a.talk.NewsIndex = 0;
    co_await SayLine(a.stage, kStoryFace,
        DecodeCharacterReferences(feeds[size_t(chosen)].RDF_Title) + QStringLiteral("に寄ってきたぜ\\") + QString::number(a.talk.NewsCount)
            + QStringLiteral("個の新しい話が聞けたよ"),
        1);
    // Started only once the introduction has been said; rdf_timer_Tick stops it again, so the
    // first story comes once.
    a.core.timers.rdf_timer->start();
}

namespace {

Task<> tellFirstStory(Atelier& a)
{
    EnterPhase(a, TalkPhase::TellingStory);
    co_await tellItem(a);
    EnterPhase(a, TalkPhase::StoryTold);
}

} // namespace

void rdf_timer_Tick(Atelier& a)
{
    // Stopped first, so the timer fires only once per news talk.
    a.core.timers.rdf_timer->stop();
    a.core.sequences.start(tellFirstStory(a));
}

Task<> cmd_RDF_Click(Atelier& a, int index)
{
    const PhaseShows& shows = ShowsOf(a.talk.Phase);
    // Index 1 opens the current item's decoded link, only while the phase shows the story page; it
    // changes neither phase nor index.
    if (index == 1) {
        if (shows.storyPage)
            a.core.os.desktop.openWebAddress(DecodeCharacterReferences(feed(a).Item_link[size_t(a.talk.NewsIndex)]));
        co_return;
    }
    if (!shows.nextStory)
        co_return;
    ++a.talk.NewsIndex;
    // Example: NewsCount 2. The tick tells index 0. The first click moves to 1 and tells it. The
    // second makes it 2, which is not below 2, so he says that was all.
    if (a.talk.NewsIndex < a.talk.NewsCount) {
        EnterPhase(a, TalkPhase::TellingStory);
        co_await tellItem(a);
        EnterPhase(a, TalkPhase::StoryTold);
        co_return;
    }
    EnterPhase(a, TalkPhase::News);
    co_await SayLine(a.stage, kStoryFace,
                     DecodeCharacterReferences(feed(a).RDF_Title) + QStringLiteral("で聞いてきた話は これだけだよ"), 1);
    // The menu phase and a running talk_timer restore what StartNewsTalk stopped.
    EnterPhase(a, TalkPhase::Menu);
    a.core.timers.talk_timer->start();
}
