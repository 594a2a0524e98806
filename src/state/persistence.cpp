#include "persistence.h"

#include "atelier_core.h"
#include "atelier_watcher.h"
#include "book_file.h"
#include "detour_file.h"
#include "detour_keys.h"
#include "keyword_defaults.h"
#include "platform/text_file.h"
#include "activities.h"
#include "shelf_layout.h"
#include "settings_fields.h"

#include <QFile>
#include <algorithm>

using namespace settingsfield;

namespace {

constexpr int kTwipsPerPixel = 15;

// The detours a new atelier visits: a newspaper's headlines, game news and
// mobile-phone news.
const QString kDefaultDetours[4] = {
    QString(),
    QStringLiteral("https://www.asahi.com/rss/asahi/newsheadlines.rdf"),
    QStringLiteral("https://www.4gamer.net/rss/index.xml"),
    QStringLiteral("https://k-tai.watch.impress.co.jp/data/rss/1.0/ktw/feed.rdf"),
};

// The numbers and texts stored under a key of their own, with their defaults.
struct NumberField {
    const char* key;
    int GameState::*field;
    int fallback;
};
const NumberField kNumbers[] = {
    {"Porun_temp", &GameState::Porun_temp, 10},   {"Porun_love", &GameState::Porun_love, 0},
    {"Porun_level", &GameState::Porun_level, 0},  {"Porun_cook", &GameState::Porun_cook, 1},
    {"Full_flag", &GameState::Full_flag, 0},      {"Book_total", &GameState::Book_total, 0},
    {"Food_cnt", &GameState::Food_cnt, 10},       {"Resent_Item", &GameState::Resent_Item, 0},
    {"Resent_SItem", &GameState::Resent_SItem, 0}, {"Talk_SItem", &GameState::Talk_SItem, 0},
    {"Light", &GameState::Light, 0},              {"Diary_view", &GameState::Diary_view, 0},
    {"Wopen", &GameState::Wopen, 0},              {"Inroom", &GameState::Inroom, 0},
    {"Act_no", &GameState::Act_no, 0},            {"Out_Interval", &GameState::Out_Interval, 0},
    {"Book_idx", &GameState::Book_idx, 0},        {"LightOff_cnt", &GameState::LightOff_cnt, 0},
    {"Message_speed", &GameState::Message_speed, 2}, {"Sound_use", &GameState::Sound_use, 1},
    {"Small_mode", &GameState::Small_mode, 0},    {"URL_timeout", &GameState::URL_timeout, 20},
};

struct TextField {
    const char* key;
    QString GameState::*field;
};
const TextField kTexts[] = {
    {"User_nm", &GameState::User_nm},
    {"Last_book", &GameState::Last_book},
    {"Favorite_book", &GameState::Favorite_book},
};

// The atelier's own files, which the reset deletes.
const char* const kOwnFiles[] = {"book", "url", "word", "treasure", "picture"};

int windowCoordinate(const SettingsStore& s, const char* key, int screenPixels, int windowPixels)
{
    const int centred = (screenPixels - windowPixels) * kTwipsPerPixel / 2;
    const int stored = readInt32(s, QString::fromLatin1(key), centred);
    return stored < 0 || stored > screenPixels * kTwipsPerPixel ? centred : stored;
}

void placeWindow(AtelierCore& a)
{
    const QSize screen = a.os.desktop.screenSize();
    const QSize window = a.screen().windowSize();
    a.g.WinL = windowCoordinate(a.settings, "WinL", screen.width(), window.width());
    a.g.WinT = windowCoordinate(a.settings, "WinT", screen.height(), window.height());
    a.screen().moveWindow({a.g.WinL / kTwipsPerPixel, a.g.WinT / kTwipsPerPixel});
}

void loadShelf(AtelierCore& a)
{
    GameState& g = a.g;
    g.ShelfCount = 0;
    g.ShelfReadCount = 0;
    const QString path = a.dataPath(QStringLiteral("book"));
    if (!QFile::exists(path)) {
        g.Shelf[1] = {1, 0, QStringLiteral("ガルドリア")};
        g.Shelf[2] = {4, 0, QStringLiteral("らくらく錬金術")};
        g.Shelf[3] = {1, 0, QStringLiteral("ポルンにゾッコン")};
        g.ShelfCount = 3;
        g.Full_flag = 0;
        return;
    }
    for (const QString& line : textfile::readLines(path)) {
        if (line.isEmpty())
            continue;
        if (g.ShelfCount == kShelfSlots)
            break;
        const BookRecord book = bookfile::parseLine(line);
        g.Shelf[size_t(++g.ShelfCount)] = book;
        if (book.read == 1)
            ++g.ShelfReadCount;
        if (ShelfFullAt(ShelfPlace(g, g.ShelfCount))) {
            g.Full_flag = 1;
            break;
        }
    }
}

void createIfMissing(AtelierCore& a, const char* name)
{
    const QString path = a.dataPath(QString::fromLatin1(name));
    if (!QFile::exists(path))
        textfile::writeWhole(path, QString());
}

void loadDetours(AtelierCore& a)
{
    for (int n = 1; n <= 3; ++n) {
        DetourFeed& feed = a.g.Feeds[size_t(n)];
        feed.RDF_url = readText(a.settings, indexed("RDF_url", n), kDefaultDetours[n]);
        feed.RDF_Title = readText(a.settings, indexed("RDF_Title", n));
        feed.RDF_Last_read = readDate(a.settings, indexed("RDF_Last_read", n), DateTime());
        feed.RDF_cnt = std::clamp(readInt16(a.settings, indexed("RDF_cnt", n), 0), 0, 10);
        if (feed.RDF_cnt == 0)
            continue;
        for (int k = 0; k < feed.RDF_cnt; ++k)
            feed.RDF_New_flag[size_t(k)] = readInt16(a.settings, newFlagKey(n, k), 0);
        ReadDetourItems(a.dataPath(QStringLiteral("rdf%1").arg(n)), feed);
    }
}

void loadKeywords(AtelierCore& a)
{
    const QString path = a.dataPath(QStringLiteral("keyword"));
    if (!QFile::exists(path)) {
        std::copy(kDefaultKeywords.begin(), kDefaultKeywords.end(), a.g.Keywords.begin());
        textfile::writeLines(path, QStringList(kDefaultKeywords.begin(), kDefaultKeywords.end()));
        return;
    }
    const QStringList lines = textfile::readLines(path);
    for (qsizetype i = 0; i < 10; ++i)
        a.g.Keywords[size_t(i)] = i < lines.size() ? lines[i] : QString();
}

} // namespace

void LoadGameState(AtelierCore& a)
{
    GameState& g = a.g;
    const SettingsStore& s = a.settings;
    const DateTime now = a.Now();
    placeWindow(a);

    for (const NumberField& f : kNumbers)
        g.*f.field = readInt16(s, QString::fromLatin1(f.key), f.fallback);
    for (const TextField& f : kTexts)
        g.*f.field = readText(s, QString::fromLatin1(f.key));
    for (int n = 1; n <= 15; ++n)
        g.Sozai_cnt[size_t(n)] = std::min(readInt16(s, indexed("Sozai_cnt", n), n <= 4 ? 10 : 0), 99);
    for (int n = 1; n <= 9; ++n)
        g.Item_cnt[size_t(n)] = readInt16(s, indexed("Item_cnt", n), 0);
    g.Act_start = readDate(s, "Act_start", DateTime());
    for (int n = 1; n <= 18; ++n)
        g.Act_end[size_t(n)] = readDate(s, indexed("Act_end", n), now);
    g.Diary_date = readDate(s, "Diary_date", now);
    for (int n = 0; n <= 2; ++n)
        g.Diary_line[size_t(n)] = readText(s, indexed("Diary_line", n));
    for (int n = 0; n <= 16; ++n)
        g.Diary_val[size_t(n)] = readInt16(s, indexed("Diary_val", n), 0);

    loadShelf(a);
    // A book being read must stand on the shelf; a damaged value would point
    // past the books.
    if (g.Book_idx < 0 || g.Book_idx > g.ShelfCount)
        g.Book_idx = 0;
    for (const char* name : {"url", "word", "treasure", "picture"})
        createIfMissing(a, name);
    loadDetours(a);
    loadKeywords(a);
}

bool SaveGameState(AtelierCore& a, int keepActivity)
{
    GameState& g = a.g;
    SettingsStore& s = a.settings;

    g.WinL = a.screen().windowPosition().x() * kTwipsPerPixel;
    g.WinT = a.screen().windowPosition().y() * kTwipsPerPixel;
    writeInt(s, "WinL", g.WinL);
    writeInt(s, "WinT", g.WinT);
    // Every activity but the pastimes, alchemy, the meal and the bath is on
    // the way somewhere and is not resumed.
    if (keepActivity == 0 && !ActIs(g.Act_no, KeptAtShutdown))
        g.Act_no = NoActivity;

    for (const NumberField& f : kNumbers)
        writeInt(s, QString::fromLatin1(f.key), g.*f.field);
    // Until the first meeting is over Porun has not moved in: a save made in
    // the middle of it (a stop signal, an autosave) has him arrive again.
    if (g.First_flag == 0)
        writeInt(s, "Inroom", 0);
    for (const TextField& f : kTexts)
        s.save(QString::fromLatin1(f.key), g.*f.field);
    for (int n = 1; n <= 15; ++n)
        writeInt(s, indexed("Sozai_cnt", n), g.Sozai_cnt[size_t(n)]);
    for (int n = 1; n <= 9; ++n)
        writeInt(s, indexed("Item_cnt", n), g.Item_cnt[size_t(n)]);
    writeDate(s, "Act_start", g.Act_start);
    for (int n = 1; n <= 18; ++n)
        writeDate(s, indexed("Act_end", n), g.Act_end[size_t(n)]);
    writeDate(s, "Diary_date", g.Diary_date);
    for (int n = 0; n <= 2; ++n)
        s.save(indexed("Diary_line", n), g.Diary_line[size_t(n)]);
    for (int n = 0; n <= 16; ++n)
        writeInt(s, indexed("Diary_val", n), g.Diary_val[size_t(n)]);

    for (int n = 1; n <= 3; ++n)
        SaveDetourKeys(s, n, g.Feeds[size_t(n)]);

    const bool bookWritten = textfile::writeLines(a.dataPath(QStringLiteral("book")), bookfile::formatShelf(g));
    const bool written = s.flush() && bookWritten;
    if (a.watcher)
        a.watcher->saved(keepActivity);
    return written;
}

void ResetGameState(AtelierCore& a)
{
    a.settings.deleteSection();
    a.settings.flush();
    for (const char* name : kOwnFiles) {
        const QString path = a.dataPath(QString::fromLatin1(name));
        if (QFile::exists(path))
            QFile::remove(path);
    }
    const QString framed = a.AppDir + QStringLiteral("/pic.bmp");
    if (QFile::exists(framed))
        QFile::remove(framed);
}

void cmd_Init_Click(AtelierCore& a)
{
    const QString title = QStringLiteral("ポルンのアトリエ");
    const Desktop::Answer answer =
        a.os.desktop.messageBox(QStringLiteral("アトリエを初期化します\r\nよろしいですか？"), title,
                                Desktop::Buttons::YesNo, Desktop::Icon::Question);
    if (answer != Desktop::Answer::Yes)
        return;
    ResetGameState(a);
    a.os.desktop.messageBox(QStringLiteral("初期化しました\r\n再起動してください"), title, Desktop::Buttons::Ok,
                            Desktop::Icon::None);
    a.endProgram();
}
