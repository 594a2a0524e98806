/*
 * Holds the fixed lines of the status report, which status_report.cpp says in turn: complaints and
 * thanks first, then food, books, materials and items. A line with empty text is the face for a
 * text built there.
 */
#include "status_lines.h"

namespace statuslines {
namespace {
constexpr Eye K = Eye::Keep, E1 = Eye::Plain, E2 = Eye::Troubled, E3 = Eye::Cross;
constexpr Mouth MK = Mouth::Keep, M1 = Mouth::Smile, M3 = Mouth::Plain;
constexpr Blush Off = Blush::Off, During = Blush::During;
} // namespace

const Line kLightComplaint{E3, M3, Open, Off, u"仕事中に明かり消すなよな\\やりにくくてしょうがねーよ"};
const Line kDiaryReproach{E2, M3, Open, During, u"オレがいる時に日記読むなよな\\恥ずかしいだろ・・\\読むなら出かけてる時にこっそりな"};
// Said as a pair by SayAll when KindnessCount[0] is set and the draw allows.
const std::array<Line, 2> kThanksForDarkness = {{
    {E2, M3, Open, Blush::Stays, u"えっと・・・"},
    {K, M1, NoRedraw, During, u"寝てる時に明かり消してくれて\\ありがとな"},
}};
const Line kLitRoomWelcome{K, M1, Cheerful, Off, u"帰ってきた時に\\部屋が明るいと\\なんかうれしいな"};
const Line kShortOfFood{E2, M3, Open, Off, u"食材がもう残り少ないんだ\\料理できなくなるから\\調達してくれよ"};
const Line kShelfEmpty{K, M3, NoRedraw, Off, u"本棚が空っぽだぜ\\本を調達してくれよ"};
// tellBooks also says this text with a smiling face when a full shelf has every book read.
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
// Also put on by PutOnFace before the seasonal item is told.
const Line kRestingFace{E1, M1, Open, Off, u""};

} // namespace statuslines
