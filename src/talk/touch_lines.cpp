/*
 * Holds the lines he says to touches, each with eyes, mouth, an open, squeezed or cheerful face, a
 * blush and the text. A backslash inside the text marks where the balloon breaks the line.
 */
#include "touch_lines.h"

namespace touchlines {
namespace {
// The lines below use only these three eyes and two mouths.
constexpr Eye E1 = Eye::Plain, E2 = Eye::Troubled, E3 = Eye::Cross;
constexpr Mouth M1 = Mouth::Smile, M3 = Mouth::Plain;
} // namespace

const Line kAntenna{E1, M1, Open, Blush::Off, u"これはアンテナだよ"};
const Line kOuch{E3, M3, Squeezed, Blush::Off, u"いてっ！"};
const Line kOuchOutburst{E3, M3, Squeezed, Blush::Off, u"いってー！\\目ぇつつくなよ！\\ケンカ売ってんのか！？"};
const Line kNotAChild{E3, M3, Open, Blush::During, u"子供扱い\\すんなよな！"};
const Line kWetFromWashing{E2, M3, Open, Blush::Off, u"今、頭洗ったとこだから\\髪濡れてるぞ"};
// Blush::Stays marks the lines that keep the blush on; During marks those said flustered.
const Line kHandsomeDripping{E1, M1, Cheerful, Blush::Stays, u"水もしたたる\\いい男ってやつだろ？"};
const Line kTouchYourHairToo{E1, M3, Open, Blush::During, u"オ、オレも＠の髪\\触ってみたいな・・"};
const Line kBedHair{E1, M1, Open, Blush::Off, u"ん？\\寝ぐせでもついてたか？"};
const Line kWhatIsIt{E2, M3, Open, Blush::During, u"な、なんだよー"};
const Line kSomethingOnMe{E1, M1, Open, Blush::Off, u"なんか付いてるか？"};
const Line kDontPull{E3, M3, Squeezed, Blush::Off, u"いてて！\\引っ張るなって！"};
const Line kHairWet{E2, M3, Open, Blush::Off, u"髪、濡れてるだろ？\\触ると冷てーぞ"};
// Same text as kTouchYourHairToo; only the blush differs. react uses this one for the side locks
// and the other for the head.
const Line kTouchYourHairTooShy{E1, M3, Open, Blush::Stays, u"オ、オレも＠の髪\\触ってみたいな・・"};
const Line kSilkyHair{E1, M1, Cheerful, Blush::Off, u"オレの髪\\サラサラだろ？"};
const Line kTickles{E2, M3, Open, Blush::During, u"ちょっ・・\\くすぐったいって！"};
const Line kPinched{E1, M3, Squeezed, Blush::During, u"ひてて"};
const Line kNose{E2, M3, Squeezed, Blush::Off, u"ふがっ\\なんで鼻つまむんだよー"};
// Said first when the mouth is held, right before kCannotTalk.
const Line kMouthHeld{E2, M3, Open, Blush::Off, u"・・・・・・"};
const Line kCannotTalk{E3, M3, Open, Blush::During, u"ぷはっ\\口ふさがれたら\\しゃべれねーだろ！"};
const Line kNeck{E3, M3, Open, Blush::Off, u"首は触んなって！\\苦しいだろ！"};
const Line kBraidLong{E1, M1, Open, Blush::Off, u"三つ編みってさ\\ほどくとけっこう長いんだぜ"};
const Line kBraidEveryMorning{E1, M1, Open, Blush::Off, u"この三つ編み\\毎朝自分で編んでるんだぜ"};
const Line kHey{E3, M3, Open, Blush::During, u"コラ！\\何すんだよ"};
const Line kClasp{E1, M1, Open, Blush::Off, u"これで上着を\\留めてるんだ"};
const Line kArmCareful{E3, M3, Open, Blush::Off, u"あんまり触んなよ\\大事な腕なんだからな"};
const Line kArmFine{E1, M1, Open, Blush::Off, u"動作は快調だよ"};
const Line kWhatNow{E2, M3, Open, Blush::During, u"な なんだよー"};
const Line kMuscles{E1, M1, Open, Blush::Off, u"けっこう筋肉あるだろ？"};
const Line kHuh{E1, M1, Open, Blush::Off, u"ん？\\何だ？"};
} // namespace touchlines
