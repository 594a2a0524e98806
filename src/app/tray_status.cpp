#include "tray_status.h"

#include "life/atelier.h"
#include "state/activities.h"
#include "life/scene.h"
#include "talk/activity_kinds.h"

#include <array>

namespace {

constexpr const char* kIdle = "くつろぎ中";

// By activity number; the unused numbers read as idle.
// clang-format off
constexpr std::array<const char*, kActNumbers> kDoing = {{
    /* NoActivity */          kIdle,
    /* LieOnBed */            "ごろごろ中",
    /* NapOnBed */            kIdle, // asleep: by the time of day
    /* ReadBookA */           "読書中",
    /* ReadBookB */           "読書中",
    /* LazeOnBed */           "ごろごろ中",
    /* BedsidePastime */      "ベッドでひと休み中",
    /* AtWindow */            "窓辺でひと休み中",
    /* SleepInBed */          kIdle, // asleep: by the time of day
    /* Alchemy */             "錬金術中",
    /* Meal */                "食事中",
    /* TakeBook */            "本を選び中",
    /* ReturnBook */          "本を片付け中",
    /* ChangeIndoors */       "着替え中",
    /* ChangeOutdoors */      "お出かけの支度中",
    /* LeaveRoom */           "お出かけの支度中",
    /* Undress */             "お風呂の支度中",
    /* Dress */               "着替え中",
    /* Bath */                "入浴中",
    /* 19 */                  kIdle,
    /* 20 */                  kIdle,
    /* TakeMagicHand */       "本を選び中",
    /* ReturnMagicHand */     "本を片付け中",
    /* FetchMaterials */      "素材を取りに行き中",
    /* StoreMaterials */      "素材を片付け中",
    /* PlaceItem */           "模様替え中",
    /* Cook */                "料理中",
    /* WashUp */              "後片付け中",
    /* EnterRoom */           "帰宅したところ",
    /* 29 */                  kIdle,
    /* LightLantern */        "ランプをつけ中",
    /* PutOutLantern */       "ランプを消し中",
    /* ChooseLightLantern */  kIdle,
    /* ChoosePutOutLantern */ kIdle,
    /* BedsideRoutine */      "寝る支度中",
    /* HangPicture */         "絵を飾り中",
    /* PlaceSeasonalItem */   "模様替え中",
    /* RemoveSeasonalItem */  "模様替え中",
}};
// clang-format on

constexpr const char* kTalking = "会話中";
constexpr const char* kDozing = "うたた寝中";
constexpr const char* kSleeping = "睡眠中";
constexpr const char* kNapping = "昼寝中";
constexpr int kNightBand = 3; // of TimeBand

// Asleep in bed, by the activity or by a nap: what the player sees is sleep
// by night and a nap by day, as the room's time band tells them apart.
bool asleep(int act) { return act == SleepInBed || act == NapOnBed; }

// The outing ends once as many minutes have begun since he left as it lasts
// (the outing ticks count minute boundaries crossed).
QString outingText(const GameState& g, DateTime now)
{
    const DateTime left = g.Act_end[CoolDownSlot(ActNumber::LeaveRoom)];
    const DateTime back = left.addSeconds(-left.second()).addMinutes(g.Out_Interval);
    if (back <= now)
        return QStringLiteral("外出中 — まもなく帰宅");
    return QStringLiteral("外出中 — %1:%2ごろ帰宅").arg(back.hour()).arg(back.minute(), 2, 10, QLatin1Char('0'));
}

} // namespace

QString TrayStatusText(const Atelier& a)
{
    const GameState& g = a.core.g;
    if (a.talk.isOpen())
        return QString::fromUtf8(kTalking);
    if (g.Inroom == 0)
        return outingText(g, a.core.Now());
    if (asleep(g.Act_no))
        return QString::fromUtf8(TimeBand(a.core.Now().hour()) == kNightBand ? kSleeping : kNapping);
    // Lying or lazing on the bed he may doze off.
    if (IsDozing(g))
        return QString::fromUtf8(kDozing);
    const bool known = g.Act_no >= 0 && g.Act_no < kActNumbers;
    return QString::fromUtf8(known ? kDoing[size_t(g.Act_no)] : kIdle);
}
