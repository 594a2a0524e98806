#include "status_lines.h"

namespace statuslines {
namespace {
constexpr Eye K = Eye::Keep, E1 = Eye::Plain, E2 = Eye::Troubled, E3 = Eye::Cross;
constexpr Mouth MK = Mouth::Keep, M1 = Mouth::Smile, M3 = Mouth::Plain;
constexpr Blush Off = Blush::Off, During = Blush::During;
// Then plain: the face before the last line of an item talk.
constexpr Line plain(const char16_t* text) { return {E1, M1, Open, Off, text}; }
} // namespace

const Line kLightComplaint{E3, M3, Open, Off, u"仕事中に明かり消すなよな\\やりにくくてしょうがねーよ"};
const Line kDiaryReproach{E2, M3, Open, During, u"オレがいる時に日記読むなよな\\恥ずかしいだろ・・\\読むなら出かけてる時にこっそりな"};
const std::array<Line, 2> kThanksForDarkness = {{
    {E2, M3, Open, Blush::Stays, u"えっと・・・"},
    {K, M1, NoRedraw, During, u"寝てる時に明かり消してくれて\\ありがとな"},
}};
const Line kLitRoomWelcome{K, M1, Cheerful, Off, u"帰ってきた時に\\部屋が明るいと\\なんかうれしいな"};
const Line kShortOfFood{E2, M3, Open, Off, u"食材がもう残り少ないんだ\\料理できなくなるから\\調達してくれよ"};
const Line kShelfEmpty{K, M3, NoRedraw, Off, u"本棚が空っぽだぜ\\本を調達してくれよ"};
const Line kShelfFull{K, MK, NoRedraw, Off, u"本棚がいっぱいだぜ\\読んだ本は片付けても\\いいからな"};
const Line kAllBooksRead{K, M1, NoRedraw, Off, u"本は全部読んじまったよ\\新しい本が読みたいな"};
const Line kBooksReadFace{K, M1, NoRedraw, Off, u""};
const Line kLastBookFace{K, M1, NoRedraw, Off, u""};
const Line kFavouriteToo{K, MK, Cheerful, During, u"けっこう面白かったぜ"};
const Line kShortOfMaterials{K, M3, NoRedraw, Off, u"練成の素材が足りないんだ\\調達してくれよな"};
const std::array<Line, 2> kAllCrafted = {{
    {K, M3, NoRedraw, Off, u"もう作れるアイテムは\\ないみたいだな"},
    {K, M1, Cheerful, During, u"＠が本とか素材とか\\いっぱいくれたおかげだな\\ありがとな"},
}};
const Line kShortOfBoth{E2, M3, Open, Off, u"新しいアイテム作りたいけど\\勉強も素材も足りねーや"};
const Line kShortOfStudy{E2, M3, Open, Off, u"新しいアイテム作りたいけど\\まだ勉強が足りねーな"};
const Line kShortOfItemMaterials{K, M3, NoRedraw, Off, u"新しいアイテム作りたいけど\\素材が足りねーんだ"};
const Line kNewItemSoon{K, M1, NoRedraw, Off, u"次の練成で\\新しいアイテムができそうだぜ"};
const Line kNothingCraftedYet{E2, M3, Open, Off, u"まだアイテムを\\ひとつも練成してねーんだ"};
const Line kRestingFace{E1, M1, Open, Off, u""};

const std::array<SeasonalTalk, 13> kSeasonalTalk = {{
    {u"", false, {}},
    {u"鏡餅", false,
     {{K, M3, NoRedraw, Off, u"どこが鏡なのか\\よくわかんねーけど"}, {K, M1, Cheerful, Off, u"うまそうだよな！"}}},
    {u"節分の豆", true,
     {{E3, M3, Open, During, u"豆って言っても\\オレの背のことじゃ\\ねーからな！"}}},
    {u"雛人形", false, {{K, MK, Cheerful, Off, u"立派なのは\\何段もあるんだぜ"}}},
    {u"イースターエッグ", false,
     {{K, MK, NoRedraw, Off, u"イースターは\\復活を祝うお祭りなんだぜ"},
      {K, MK, Cheerful, Off, u"このタマゴは\\チョコでできてるんだ"}}},
    {u"鯉のぼり", false,
     {{K, MK, NoRedraw, Off, u"子供が元気に育つように\\飾るんだぜ"}, {E2, M3, Open, Off, u"オレも\\もっと大きくなりてーな・・"}}},
    {u"てるてる坊主", false,
     {{K, MK, NoRedraw, Off, u"軒下に吊るすと\\晴れるんだぜ"}, {E2, M3, Open, Off, u"雨って\\嫌いなんだよな・・"}}},
    {u"七夕の笹", false,
     {{K, MK, NoRedraw, Off, u"願い事を短冊に書いて\\川に流すんだぜ"}, {K, M3, NoRedraw, Off, u"願い事かぁ・・"}}},
    {u"風鈴", false,
     {{K, MK, Cheerful, Off, u"いい音だよなー"}, {K, MK, Open, Off, u"窓辺に吊るすと\\暑さがやわらぐ気がするぜ"}}},
    {u"月見団子", false,
     {{K, M3, NoRedraw, Off, u"月を見ながら\\食うのか？"}, {K, M1, Cheerful, Off, u"オレは月より団子だな！"}}},
    {u"ジャック・オ・ランタン", false,
     {{K, MK, NoRedraw, Off, u"カボチャをくりぬいて\\作るんだぜ"},
      {E3, M3, Open, Off, u"お菓子くれなきゃ\\イタズラするぞ！"},
      {E1, M1, Cheerful, Off, u"なーんてな"}}},
    {u"七面鳥の置物", false, {{K, MK, NoRedraw, Off, u"感謝祭には\\七面鳥を食べるんだぜ"}}},
    {u"クリスマスツリー", false, {{K, MK, NoRedraw, Off, u"クリスマスが終わったら\\すぐ正月だな"}}},
}};
} // namespace statuslines
