/*
 * Holds the fixed lines of Porun's small talk, each as eyes, mouth, frame, blush and text.
 * small_talk.cpp picks them by index: the weather arrays by the window scene (0 clear, 1 cloudy, 2
 * rain), the meal arrays by byMeal, the love pairs by a Porun_love test at the call, and the
 * others by roundDraw. A line with empty text serves as the face for a text its caller builds.
 */
#include "small_talk_lines.h"

namespace {
// Short aliases let each table entry fit on one line.
constexpr Eye K = Eye::Keep, E1 = Eye::Plain, E2 = Eye::Troubled, E3 = Eye::Cross;
constexpr Mouth MK = Mouth::Keep, Smile = Mouth::Smile, M3 = Mouth::Plain;
constexpr Blush Off = Blush::Off;
} // namespace

// Because its frame is not Open, SayLine redraws the eyes Open after the text.
const Line kYawn{K, M3, Squeezed, Off, u"ふわぁ・・・"};
// Indexed with h = 0 or 1 by wokenUp; h = 2 yawns instead.
const std::array<Line, 2> kWokenDrowsy = {{
    {K, MK, NoRedraw, Off, u"んー・・・\\なんか用か・・？"},
    {K, MK, NoRedraw, Off, u"ん・・・\\オレ、呼んだ・・？"},
}};
// Also the first bad-mood choice when he is called in the bath.
const Line kGrumble{K, MK, NoRedraw, Off, u"なんだよー・・\\人がせっかく\\くつろいでたのに・・"};
const Line kSleepy{K, MK, NoRedraw, Off, u"ねみぃ・・・"};
const Line kSilence{K, MK, NoRedraw, Off, u"・・・・・・"};
const Line kStartledInBath{E2, MK, NoRedraw, Off, u"うわっ！\\な、なんだよ！\\今、風呂入ってんだぞ！"};
const Line kCalledInBath{K, MK, NoRedraw, Off, u"ん？\\呼んだか？"};
const Line kSneeze{K, M3, Squeezed, Off, u"くしゅん！"};
const Line kNotInTheBath{K, MK, NoRedraw, Off, u"風呂入ってる時に\\呼ぶなよな！"};
const Line kWhatDoYouWant{K, MK, NoRedraw, Off, u"・・・何の用だよ"};
// Indexed by roundDraw(a, 2) in calledWhileReading, in a bad mood only.
const std::array<Line, 3> kBusyReading = {{
    {K, MK, NoRedraw, Off, u"今、本読んでて\\忙しいんだけど"},
    {K, MK, NoRedraw, Off, u"用があるなら\\早くしてくれよな"},
    {K, MK, NoRedraw, Off, u"読書の邪魔\\すんなよなー"},
}};

// Each of these is said through part, so it ends the conversation.
const Line kBackToSleepTired{E2, M3, Open, Off, u"ダメだ・・\\眠くて起きてらんねー\\オレ、もう寝るわ・・"};
const Line kBackToSleep{K, M3, NoRedraw, Off, u"何もないなら\\寝るからな"};
const Line kBackToBookGlad{K, Smile, NoRedraw, Off, u"じゃ、本の続き\\読んでくるな"};
const Line kBackToBook{K, M3, NoRedraw, Off, u"用がないなら\\本に戻るぞ"};
const Line kBackToBathCold{E2, M3, Open, Off, u"さ、寒っ・・\\風呂に戻るからな！"};
const Line kLaterInBath{K, M3, NoRedraw, Off, u"話なら\\後にしてくれよ"};
const Line kGoingBack{K, Smile, NoRedraw, Off, u"じゃ、オレ\\そろそろ戻るな"};
const Line kGoingBackIfNothing{K, MK, NoRedraw, Off, u"何もないなら\\戻るぞ"};

const std::array<Line, 3> kBooks = {{
    {E2, M3, Open, Off, u"漫画も面白いんだけどさ\\錬金術の勉強には\\ならねーんだよな"},
    {K, M3, Shut, Off, u"難しい本は疲れるぜ\\字ばっかりでさ・・"},
    {E1, Smile, Open, Off, u"錬金術の本は\\ためになるし面白いぜ"},
}};
// The index comes from AlchemySkillLine, whose thresholds of 30, 90 and 120 separate the four
// entries; level 180 and up uses kAlchemyLevel instead.
const std::array<Line, 4> kAlchemySkill = {{
    {E2, M3, Open, Off, u"オレ、まだ2種類の素材しか\\練成できねーんだ"},
    {E1, Smile, Open, Off, u"3種類の素材を\\いっぺんに練成できるように\\なったんだぜ"},
    {E1, Smile, Open, Off, u"4種類の素材を\\いっぺんに練成できるように\\なったんだぜ！"},
    {E1, M3, Open, Off, u"練成の腕もだいぶ上がったけど\\まだまだ勉強しねーとな"},
}};
const Line kAlchemyLevel{E1, Smile, Open, Off, u""};
// Index 0 below Porun_temp 5, 1 below 15, and 2 from 15 up.
const std::array<Line, 3> kRoomFeeling = {{
    {E1, M3, Open, Off, u"この部屋\\あんまり居心地よくねーな"},
    {E1, Smile, Open, Off, u"この部屋\\けっこう居心地いいぜ"},
    {E1, Smile, Cheerful, Off, u"もうすっかり\\この部屋に住み着いちまったな"},
}};
const Line kFavouriteBook{E1, Smile, Cheerful, Off, u""};
const Line kNoFavouriteBook{E1, M3, Open, Off, u"お気に入りの本は\\まだねーなー"};
const Line kDishes{E1, Smile, Open, Off, u""};

const Line kWhatIsIt{K, MK, NoRedraw, Off, u"何か用？"};
const std::array<Line, 3> kSnackTime = {{
    {K, MK, NoRedraw, Off, u"＠は甘いもの好きか？"},
    {E1, Smile, Cheerful, Off, u"3時といえば\\おやつの時間だよな！"},
    {K, MK, NoRedraw, Off, u"＠もおやつ食べて\\ひと休みしたらどうだ？"},
}};
// Used for draws 0 and 1 at noon; draw 2 goes to kLunchMeal.
const std::array<Line, 2> kLunchQuestions = {{
    {K, MK, NoRedraw, Off, u"＠は昼メシ食ったか？"},
    {K, MK, NoRedraw, Off, u"＠は昼休みも\\仕事してんのか？"},
}};
// The order matches byMeal: more than two hours since the meal, under 59 minutes, anything
// between.
const std::array<Line, 3> kLunchMeal = {{
    {K, MK, NoRedraw, Off, u"そろそろ\\腹減ってきたなー"},
    {K, MK, NoRedraw, Off, u"オレはさっき食ったとこだぜ\\＠は？"},
    {K, MK, NoRedraw, Off, u"オレはまだ\\腹減ってねーや"},
}};
const std::array<Line, 2> kNight = {{
    {K, Smile, NoRedraw, Off, u"夜は静かでいいな"},
    {K, MK, NoRedraw, Off, u"＠は夜も\\仕事してんのか？"},
}};
const std::array<Line, 3> kNightSky = {{
    {E1, Smile, Cheerful, Off, u"今日は星が綺麗だぜ"},
    {K, M3, NoRedraw, Off, u"今夜は曇ってて\\星が見えねーな"},
    {E2, M3, Open, Off, u"外は雨だな・・"},
}};
// Index 0 when Porun_love is below 11, 1 otherwise; kEarlyBird follows the same rule.
const std::array<Line, 2> kUpLate = {{
    {K, MK, NoRedraw, Off, u"＠は夜更かしだなー"},
    {E2, M3, Open, Off, u"こんな時間まで起きてて\\＠は寝なくて大丈夫か？"},
}};
const std::array<Line, 3> kTomorrow = {{
    {E1, Smile, Cheerful, Off, u"明日も晴れるといいな"},
    {K, M3, NoRedraw, Off, u"明日も曇りかな"},
    {E2, M3, Open, Off, u"明日は晴れるかな・・"},
}};
const std::array<Line, 2> kEarlyBird = {{
    {K, MK, NoRedraw, Off, u"＠は早起きだなー"},
    {E1, Smile, Open, Off, u"＠は早起きだな\\それとも徹夜か？"},
}};
// The face for "まだ" + hour + "時だぜ\\早起きだな", which timeTalk builds.
const Line kStillEarly{K, Smile, NoRedraw, Off, u""};
const Line kMorningHello{E1, Smile, Cheerful, Off, u"おはよー\\＠"};
// The test is the other way round from kUpLate: index 0 is taken when Porun_love is above 10.
const std::array<Line, 2> kMorning = {{
    {E1, Smile, Cheerful, Off, u"おはよ、＠\\今日も一日頑張れよな！"},
    {K, MK, NoRedraw, Off, u"よーし\\今日も一日頑張るか！"},
}};
const std::array<Line, 3> kBreakfast = {{
    {K, MK, NoRedraw, Off, u"そろそろ朝メシの時間だな"},
    {K, MK, NoRedraw, Off, u"オレはさっき朝メシ食ったぜ\\＠は食ったか？"},
    {K, MK, NoRedraw, Off, u"＠は朝メシ食ったか？"},
}};
const Line kWhatToDoToday{K, MK, NoRedraw, Off, u"今日は何しよっかなー"};
// Said together by SayAll, without the last-line check.
const std::array<Line, 2> kEveningPair = {{
    {E2, M3, Open, Off, u"もう夕方か・・"},
    {E1, Smile, Open, Off, u"＠は今日\\何かいいことあったか？"},
}};
const Line kEvening{K, MK, NoRedraw, Off, u"もう夕方だなー"};
const std::array<Line, 3> kDinner = {{
    {K, MK, NoRedraw, Off, u"そろそろ晩メシの時間だな\\腹減ったぜ"},
    {K, MK, NoRedraw, Off, u"オレはもう晩メシ食ったぜ\\＠は？"},
    {K, MK, NoRedraw, Off, u"＠は晩メシ食ったか？"},
}};
const std::array<Line, 3> kEveningSky = {{
    {E1, Smile, Cheerful, Off, u"夕焼けが綺麗だな"},
    {K, M3, NoRedraw, Off, u"外は曇ってるな"},
    {E2, M3, Open, Off, u"外は雨だな・・"},
}};
const Line kHowAreYou{E1, Smile, Cheerful, Off, u"おっす！\\元気か？\\＠"};
// Indexed by the weather value of the scene, like kNightSky, kTomorrow and kEveningSky.
const std::array<Line, 3> kDaySky = {{
    {E1, Smile, Cheerful, Off, u"外はいい天気だぜ"},
    {K, M3, NoRedraw, Off, u"外は曇ってるな"},
    {E2, M3, Open, Off, u"外は雨だな・・"},
}};
// Put on before ShowMsg types "おっす！"; timeTalk redraws the eyes Open afterwards.
const Line kCheerfulFace{E1, Smile, Cheerful, Off, u""};
