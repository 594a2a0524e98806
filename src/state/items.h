#pragma once

#include "room_plan.h"
#include "spoken_line.h"

#include <QPoint>
#include <QRect>
#include <array>
#include <bit>

// The nine things Porun crafts, in the order of Item_cnt(1 to 9), and the
// fifteen materials of Sozai_cnt(1 to 15).
namespace item {
enum Item : int {
    MagicHand = 1, // fetches books from the top shelf row
    PorunDoll,
    MimDoll,
    TreasureBox,
    ToyTank,
    ToyVacuum,
    Lantern,
    PictureFrame,
    CatCushion,
};
inline constexpr int kFirst = MagicHand;
inline constexpr int kLast = CatCushion;
} // namespace item

namespace material {
// Slots 1 to 4 are supplied; every other one is made from one unit each of
// the raw materials it names.
enum Material : int {
    Nature = 1,  // "自然", also the lantern's oil
    LightMetal,  // "軽金属"
    HeavyMetal,  // "重金属"
    Earth,       // "土類"
    PairA,       // 1 + 2
    PairB,       // 1 + 3
    PairC,       // 1 + 4
    PairD,       // 2 + 3
    PairE,       // 2 + 4
    PairF,       // 3 + 4
    TripleA,     // 2 + 3 + 4
    TripleB,     // 1 + 3 + 4
    TripleC,     // 1 + 2 + 3
    TripleD,     // 1 + 2 + 4
    Quad,        // 1 + 2 + 3 + 4
};
inline constexpr int kFirstRaw = Nature, kLastRaw = Earth;
inline constexpr int kFirstPair = PairA, kLastPair = PairF;
inline constexpr int kFirstTriple = TripleA, kLastTriple = TripleD;
inline constexpr int kLast = Quad;
} // namespace material

// What making an item asks: Porun_level at least `level`, and at least so
// many units of the pair compounds together, of the triples together and of
// the compound of all four.
struct ItemRecipe {
    int level = 0;
    int pairs = 0;
    int triples = 0;
    int fours = 0;
};

// One kind of item: its number (of Item_cnt), its picture and where it
// stands, what making it asks, where Porun stands to put it in its place,
// and its names: in the diary's list of what he made, and when he tells
// about it ("最近練成したアイテムは" + name + "だよ", then its lines).
struct ItemKind {
    int number = 0;
    const char* picture = ""; // its sheet in the data folder: frames stacked vertically
    QRect place;              // where it stands in the room; one frame of the sheet
    int frames = 1;
    bool keyed = false;       // drawn transparently over what lies under it, else copied opaque
    QRect click;              // a click inside shows or uses it
    ItemRecipe recipe;
    QPoint placedFrom;        // none for the lantern, which the alchemy itself sets in place
    const char16_t* diaryName = u"";
    const char16_t* talkName = u"";
    speech::LineRun talk;
};

namespace itemkinds {
using namespace speech;
constexpr Eye K = Eye::Keep, E1 = Eye::Plain, E2 = Eye::Troubled, E3 = Eye::Cross;
constexpr Mouth MK = Mouth::Keep, M1 = Mouth::Smile, M3 = Mouth::Plain;
constexpr Blush Off = Blush::Off, During = Blush::During;
// Then plain: the face before the last line he says about an item.
constexpr Line plain(const char16_t* text) { return {E1, M1, Open, Off, text}; }

// clang-format off
constexpr std::array<ItemKind, item::kLast + 1> kKinds = {{
    {},
    {item::MagicHand, "item1", {118, 272, 18, 72}, 1, false, {}, {0, 2, 0, 0}, {160, 370},
     u"マジックハンド", u"マジックハンド",
     {{K, M3, NoRedraw, Off, u"届かないとこの物を\\取るための道具なんだ"},
      {E3, MK, Open, During, u"べ、別にオレだけ\\届かないわけじゃねーぞ！\\みんな使ってるんだからな！"}}},
    {item::PorunDoll, "item2", {148, 294, 36, 50}, 3, false, {QPoint(148, 294), QPoint(184, 344)}, {60, 10, 5, 0},
     {200, 370},
     u"偽ポルン", u"ニセポルン人形",
     {{K, M3, NoRedraw, Off, u"これは使い古しなんだけどさ"},
      {E2, M3, Open, Off, u"こいつが歩き回ったら\\ニセモノだって\\すぐバレるよな・・"},
      plain(u"でもかわいいだろ？\\クリックすると動くんだぜ")}},
    {item::MimDoll, "item3", {198, 280, 36, 66}, 3, false, {QPoint(198, 280), QPoint(234, 346)}, {90, 20, 20, 0},
     {240, 370},
     u"ミム人形", u"ミム人形",
     {{E2, M3, Open, Off, u"兄ちゃんは\\この部屋にはいねーけど・・"},
      {K, MK, Open, During, u"べ、別に寂しいわけじゃ\\ねーからな！"},
      plain(u"こいつもクリックすると\\動くんだぜ")}},
    {item::TreasureBox, "item4", {252, 294, 57, 50}, 2, false, {QPoint(252, 294), QPoint(309, 344)}, {30, 20, 0, 0},
     {280, 370},
     u"宝箱", u"宝箱",
     {{K, MK, NoRedraw, Off, u"出かけた時に拾った宝物を\\入れとくために作ったんだ"},
      {K, MK, Cheerful, Off, u"＠も中を見ていいぜ"},
      {K, MK, NoRedraw, Off, u"宝物をクリックすると\\どこで見つけたか\\わかるんだぜ"}}},
    {item::ToyTank, "item5", {308, 308, 66, 33}, 2, false, {QPoint(308, 308), QPoint(374, 341)}, {120, 10, 30, 2},
     {360, 370},
     u"戦車のオモチャ", u"おもちゃの戦車",
     {{K, M3, NoRedraw, Off, u"乗れるくらいでっかいのも\\作れるんだけどさ\\部屋に入らねーからな"},
      {K, M1, NoRedraw, Off, u"クリックすると\\弾を撃つんだぜ"}}},
    {item::ToyVacuum, "item6", {382, 284, 36, 56}, 3, false, {QPoint(382, 284), QPoint(418, 340)}, {180, 50, 50, 10},
     {400, 370},
     u"吸引機のオモチャ", u"おもちゃの掃除機",
     {{K, MK, NoRedraw, Off, u"敵を吸い込んで\\がっちり離さないんだぜ"},
      {K, MK, NoRedraw, Off, u"クリックすると動くぞ"}}},
    {item::Lantern, "item7", {340, 506, 30, 45}, 2, false, {QPoint(340, 506), QPoint(370, 551)}, {150, 30, 30, 5},
     {},
     u"ランタン", u"ランプ",
     {{K, MK, NoRedraw, Off, u"ランプの明かりって\\なんか落ち着くよな"},
      {K, M3, NoRedraw, Off, u"火をつけると天然素材を\\使っちまうけど\\まあ、等価交換ってやつだな"}}},
    {item::PictureFrame, "item8", {445, 118, 80, 80}, 1, false, {QPoint(445, 118), QPoint(525, 198)}, {0, 10, 0, 0},
     {480, 370},
     u"額縁", u"額縁",
     {{K, MK, NoRedraw, Off, u"出かけた時に見つけた絵を\\飾るために作ったんだ"},
      {E2, M3, Open, Off, u"この部屋\\ちょっと殺風景だからな"},
      plain(u"クリックすると\\元の絵のファイルが見られるぜ")}},
    {item::CatCushion, "item9", {658, 353, 65, 84}, 1, true, {QPoint(658, 353), QPoint(723, 437)}, {0, 0, 0, 30},
     {480, 490},
     u"猫クッション", u"ネコのクッション",
     {{K, MK, NoRedraw, Off, u"本を読む時に\\寄りかかるのにちょうどいいんだ"},
      {K, M3, Open, During, u"ネコだぞ\\どう見てもネコだろ！？"},
      plain(u"クリックすると\\ニャーって鳴くんだぜ")}},
}};
// clang-format on

constexpr bool eachStandsAtItsNumber()
{
    for (size_t i = 0; i < kKinds.size(); ++i)
        if (kKinds[i].number != int(i))
            return false;
    return true;
}
static_assert(eachStandsAtItsNumber(), "an item kind stands at its number");
} // namespace itemkinds

constexpr bool IsItem(int i) { return i >= item::kFirst && i <= item::kLast; }

// The kind of item 1 to 9 (an empty entry for any other number).
constexpr const ItemKind& ItemInfo(int i) { return itemkinds::kKinds[IsItem(i) ? size_t(i) : 0]; }

// One kind of seasonal item, made in its month (1 to 12, the value of
// Resent_SItem): its picture and where it stands, and its names: in the
// diary's list, and when he tells about it ("最近練成した季節のアイテムは" +
// name + "だぜ", or + "・・・" where `trailing`, then its lines).
struct SeasonalKind {
    int month = 0;
    const char* picture = "";
    QRect place;                // one frame of the picture
    bool hangsInWindow = false; // drawn over the window's view, keyed; else copied over the floor
    const char16_t* diaryName = u"";
    const char16_t* talkName = u"";
    bool trailing = false;      // the naming line trails off instead
    speech::LineRun talk;
    bool ringsInWind = false;   // chimes in the wind while it hangs in its month
};

namespace seasonalkinds {
using namespace speech;
using itemkinds::K, itemkinds::E1, itemkinds::E2, itemkinds::E3, itemkinds::MK, itemkinds::M1, itemkinds::M3;
using itemkinds::Off, itemkinds::During;
constexpr QRect Floor = roomplan::floorItemPlace, Window = roomplan::windowItem, Bamboo = roomplan::bambooPlace;

// clang-format off
constexpr std::array<SeasonalKind, 13> kKinds = {{
    {},
    {1, "sitem1", Floor, false, u"鏡餅", u"鏡餅", false,
     {{K, M3, NoRedraw, Off, u"どこが鏡なのか\\よくわかんねーけど"}, {K, M1, Cheerful, Off, u"うまそうだよな！"}}},
    {2, "sitem2", Floor, false, u"節分の豆", u"節分の豆", true,
     {{E3, M3, Open, During, u"豆って言っても\\オレの背のことじゃ\\ねーからな！"}}},
    {3, "sitem3", Floor, false, u"雛人形", u"雛人形", false,
     {{K, MK, Cheerful, Off, u"立派なのは\\何段もあるんだぜ"}}},
    {4, "sitem4", Floor, false, u"イースターエッグ", u"イースターエッグ", false,
     {{K, MK, NoRedraw, Off, u"イースターは\\復活を祝うお祭りなんだぜ"},
      {K, MK, Cheerful, Off, u"このタマゴは\\チョコでできてるんだ"}}},
    {5, "sitem5", Floor, false, u"鯉のぼり", u"鯉のぼり", false,
     {{K, MK, NoRedraw, Off, u"子供が元気に育つように\\飾るんだぜ"}, {E2, M3, Open, Off, u"オレも\\もっと大きくなりてーな・・"}}},
    {6, "sitem6", Window, true, u"照る照る坊主", u"てるてる坊主", false,
     {{K, MK, NoRedraw, Off, u"軒下に吊るすと\\晴れるんだぜ"}, {E2, M3, Open, Off, u"雨って\\嫌いなんだよな・・"}}},
    {7, "sitem7", Bamboo, false, u"七夕の笹", u"七夕の笹", false,
     {{K, MK, NoRedraw, Off, u"願い事を短冊に書いて\\川に流すんだぜ"}, {K, M3, NoRedraw, Off, u"願い事かぁ・・"}}},
    {8, "sitem8", Window, true, u"風鈴", u"風鈴", false,
     {{K, MK, Cheerful, Off, u"いい音だよなー"}, {K, MK, Open, Off, u"窓辺に吊るすと\\暑さがやわらぐ気がするぜ"}},
     true},
    {9, "sitem9", Floor, false, u"月見団子", u"月見団子", false,
     {{K, M3, NoRedraw, Off, u"月を見ながら\\食うのか？"}, {K, M1, Cheerful, Off, u"オレは月より団子だな！"}}},
    {10, "sitem10", Floor, false, u"ジャックオーランタン", u"ジャック・オ・ランタン", false,
     {{K, MK, NoRedraw, Off, u"カボチャをくりぬいて\\作るんだぜ"},
      {E3, M3, Open, Off, u"お菓子くれなきゃ\\イタズラするぞ！"},
      {E1, M1, Cheerful, Off, u"なーんてな"}}},
    {11, "sitem11", Floor, false, u"七面鳥の置物", u"七面鳥の置物", false,
     {{K, MK, NoRedraw, Off, u"感謝祭には\\七面鳥を食べるんだぜ"}}},
    {12, "sitem12", Floor, false, u"クリスマスツリー", u"クリスマスツリー", false,
     {{K, MK, NoRedraw, Off, u"クリスマスが終わったら\\すぐ正月だな"}}},
}};
// clang-format on

constexpr bool eachStandsAtItsMonth()
{
    for (size_t i = 0; i < kKinds.size(); ++i)
        if (kKinds[i].month != int(i))
            return false;
    return true;
}
static_assert(eachStandsAtItsMonth(), "a seasonal kind stands at its month");
} // namespace seasonalkinds

constexpr bool IsSeasonalItem(int month) { return month >= 1 && month <= 12; }

// The kind of seasonal item 1 to 12 (an empty entry for any other number).
constexpr const SeasonalKind& SeasonalInfo(int month)
{
    return seasonalkinds::kKinds[IsSeasonalItem(month) ? size_t(month) : 0];
}

// One kind of material: its number (of Sozai_cnt), its names, the raw
// materials a compound is made of and the colour of a raw one.
struct MaterialKind {
    int number = 0;
    const char* name = "";     // as the status window labels its count
    const char* supplied = ""; // a raw material as the supply window names it; "" for a compound
    int inputs = 0;            // a compound's raw materials, bit m - 1 for raw material m; 0 for a raw one
    unsigned colour = 0;       // a raw material's small picture, as 0xAARRGGBB; a compound's blends those of its inputs
};

namespace materialkinds {
using namespace material;

// clang-format off
constexpr std::array<MaterialKind, kLast + 1> kKinds = {{
    {},
    {Nature,     "自然",   "素材・自然",   0,      0xFF4CAF50},
    {LightMetal, "軽金属", "素材・軽金属", 0,      0xFFC8D2DC},
    {HeavyMetal, "重金属", "素材・重金属", 0,      0xFF5A5F6E},
    {Earth,      "土類",   "素材・土類",   0,      0xFFA0703C},
    {PairA,      "2系A",   "",             0b0011, 0},
    {PairB,      "2系B",   "",             0b0101, 0},
    {PairC,      "2系C",   "",             0b1001, 0},
    {PairD,      "2系D",   "",             0b0110, 0},
    {PairE,      "2系E",   "",             0b1010, 0},
    {PairF,      "2系F",   "",             0b1100, 0},
    {TripleA,    "3系A",   "",             0b1110, 0},
    {TripleB,    "3系B",   "",             0b1101, 0},
    {TripleC,    "素3系C", "",             0b0111, 0},
    {TripleD,    "3系D",   "",             0b1011, 0},
    {Quad,       "4系",    "",             0b1111, 0},
}};
// clang-format on

// Each stands at its number, and each group is made of as many raw
// materials as it says: none, two, three or all four.
constexpr bool eachStandsAtItsNumberAndGroup()
{
    for (size_t i = 0; i < kKinds.size(); ++i) {
        const int m = int(i);
        const int inputs = std::popcount(unsigned(kKinds[i].inputs));
        const int group = m == 0 || m <= kLastRaw ? 0 : m <= kLastPair ? 2 : m <= kLastTriple ? 3 : 4;
        if (kKinds[i].number != m || inputs != group || kKinds[i].inputs > 0b1111)
            return false;
    }
    return true;
}
static_assert(eachStandsAtItsNumberAndGroup(), "a material kind stands at its number, made of its group's inputs");
} // namespace materialkinds

constexpr bool IsMaterial(int m) { return m >= material::kFirstRaw && m <= material::kLast; }

// The kind of material 1 to 15 (an empty entry for any other number).
constexpr const MaterialKind& MaterialInfo(int m) { return materialkinds::kKinds[IsMaterial(m) ? size_t(m) : 0]; }
