/*
 * The fixed remark tables that DiaryDay picks from when it writes an entry. Most are arrays
 * indexed by a draw, and the draw's spare values write nothing. A few are single remarks. Each
 * DressRemarks set maps one draw from 0 to 3 onto its fields. Every "＠" is replaced with the
 * user's name when the remark is written.
 */
#include "diary_lines.h"

namespace diarylines {

const std::array<Text, 4> kAway = {
    u"出かけてても、日記はちゃんと書くぜ",
    u"今日は用事があって、アトリエに帰れなかった",
    u"オレがいなくて、＠は寂しがってないかな",
    u"今日の日記は出先で書いてる",
};
// The third entry is written with line(), not remark(); its "％" becomes この in the room and あの when
// out, and a draw of 3 writes nothing from this table.
const std::array<Text, 3> kLowMood = {
    u"今日はあんまりいい日じゃなかった",
    u"なんだか疲れた",
    u"％部屋、ちょっと居心地悪いんだよな",
};
const std::array<Text, 4> kHighMood = {
    u"今日はいい日だった",
    u"今日はけっこう楽しかった",
    u"今日は気分がいい！",
    u"＠は風邪ひいてないかな",
};
// Index 1 is taken only when draw(4) rounds to 0; index 0 otherwise.
const std::array<Text, 2> kHighMoodInRoom = {
    u"この部屋は居心地がいいな",
    u"帰ってくる場所があるっていいな",
};
// Index 1 is taken only when draw(3) rounds to 0.
const std::array<Text, 2> kHighMoodOut = {
    u"早くアトリエに帰りたいな",
    u"＠の顔が見たいな",
};
const std::array<Text, 4> kMidMood = {
    u"今日も一日おつかれさん、オレ",
    u"今日も充実した一日だった",
    u"＠は今日、どんな一日だったのかな",
    u"一日が過ぎるのって早いな",
};
const Text kMidMoodInRoom = u"今日はアトリエでのんびり過ごした";
const Text kMidMoodOut = u"帰ったら、＠に旅の話を聞かせてやろう";
const std::array<Text, 4> kManyCalls = {
    u"＠にすっげーたくさん呼ばれた",
    u"＠といっぱい話をした",
    u"＠はオレのこと、気にかけてくれてるのかな",
    u"＠は話すのが好きなのかな",
};
// Entry 0 also serves a day out, when draw(2) gives 0.
const std::array<Text, 4> kNoCallsInRoom = {
    u"＠とは一度も話す機会がなかった",
    u"＠と話がしたかったな",
    u"＠は遠慮して話しかけてこなかった",
    u"静かすぎるのも、ちょっと寂しいな",
};
const Text kNoCallsOut = u"今日は出かけてたから、＠と話せなかった";
const std::array<Text, 3> kManyTouches = {
    u"＠にあちこち触られまくった",
    u"＠はオレのこと、子供扱いしてる",
    u"＠は人なつっこいんだな",
};

// With grantDraw 0, draw 0 gives refusedTwoLines or granted, draws 1 and 2 give others[0] and
// others[1], and draw 3 gives askedOften or changedOften.
const DressRemarks kCoat{
    0,
    u"上着を脱いでって言われたけど、断った\nちょっと意地悪だったかな",
    u"＠はオレが上着を脱ぐと喜ぶ",
    {u"＠はどうしてオレを脱がせたがるんだろう", u"＠はオレの機械の手足に興味があるのかな"},
    u"＠に何度も上着を脱いでって頼まれた",
    u"今日は上着を脱いだり着たりで忙しかった",
};
// With grantDraw 1, draw 0 gives others[0], draw 1 the refusal or grant remark, and draw 2
// others[1]; the hairstyle set maps the same way.
const DressRemarks kBraid{
    1,
    u"三つ編みをほどいてって言われたけど、断った\n気が向いたら、そのうち見せてやってもいいかな",
    u"髪を下ろしたら、＠が喜んでた",
    {u"＠はオレが髪を下ろしてる方が好きなのかな", u"＠は三つ編みに興味があるのかな"},
    u"＠に何度も三つ編みをほどいてって頼まれた",
    u"今日は何度も三つ編みを編み直した",
};
const DressRemarks kHairstyle{
    1,
    u"髪形を変えてって言われたけど、断った\nまあ、そのうちならいいけどさ",
    u"髪形を変えたら、＠が喜んでた",
    {u"＠に髪形を変えてって言われた", u"＠はオレのいろんな髪形が見たいらしい"},
    u"＠に何度も髪形を変えてって頼まれた",
    u"今日は何度も髪形を変えさせられた",
};

const std::array<Text, 4> kWoken = {
    u"ちょっと寝不足気味",
    u"寝てる時くらい、静かにしてほしい",
    u"オレが寝てる間も、＠は起きてるんだな",
    u"＠に何度も起こされた",
};
const std::array<Text, 2> kManyBooks = {
    u"新しい本がたくさん入った",
    u"＠が本棚に新しい本をたくさん入れてくれた",
};
const std::array<Text, 2> kSomeBooks = {
    u"本棚に新しい本が入ってた",
    u"新しい本を本棚に入れてもらった",
};
const std::array<Text, 2> kBooksFollowUp = {
    u"読むのが楽しみだ",
    u"早く読みたいな",
};
const std::array<Text, 3> kHeapsOfMaterials = {
    u"＠が素材を山ほど調達してくれた\n太っ腹だなぁ",
    u"＠が素材をたくさん調達してくれた\nほんとに助かる",
    u"＠がくれた素材で、いっぱい練成できそうだ",
};
const std::array<Text, 4> kHeapsFollowUp = {
    u"ありがたく使わせてもらおう",
    u"素材はいくらあっても困らないしな",
    u"＠は調達の達人だな",
    u"何を練成しようかな",
};
const std::array<Text, 2> kSomeMaterials = {
    u"いつの間にか、＠が素材を調達してくれてた",
    u"素材を調達してもらった",
};
const std::array<Text, 3> kSomeFollowUp = {
    u"ありがたく使わせてもらおう",
    u"オレが素材をいっぱい使うから、調達するの大変かな\nごめんな",
    u"何を練成しようかな",
};
const std::array<Text, 2> kThanks = {
    u"いつもありがとな",
    u"＠、サンキュー",
};
const std::array<Text, 2> kOwnDoll = {
    u"＠はオレの人形が気に入ってるみたいだ",
    u"＠がオレの人形を熱心につついてた",
};
const std::array<Text, 2> kBrothersDoll = {
    u"＠はミムの人形が気に入ってるみたいだ",
    u"＠はオレより兄ちゃんの方が好きなのかな\nべ、別にいいけどさ",
};
const std::array<Text, 2> kCushion = {
    u"＠はネコのクッションが気に入ってるみたいだ",
    u"＠はネコのクッションが欲しいのかな",
};
const std::array<Text, 2> kItemsInGeneral = {
    u"＠はオレの作ったアイテムに興味があるみたいだ",
    u"今日の＠はヒマだったのかな",
};
const std::array<Text, 2> kWindow = {
    u"今日は部屋の風通しがよかった",
    u"＠は窓を開けたり閉めたりするのが好きなんだな",
};

} // namespace diarylines
