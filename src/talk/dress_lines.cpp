/*
 * The lines Porun says to the dress requests. accept() says one of kDressYes or the request's
 * shrug, then an after line or kDressAskIfAllRight. refuse() says kDressNo, kDressSuspicious or
 * the request's bother.
 */
#include "dress_lines.h"

// Indexed by min(c, 3) - 1 with c from 1 to yesDraws. For the coat and braid (yesDraws 4), the
// third line takes both c = 3 and c = 4.
const std::array<Line, 3> kDressYes = {{
    {Eye::Plain, Mouth::Smile, Open, Blush::Off, u"しょうがねーなー\\＠の頼みだからな"},
    {Eye::Plain, Mouth::Smile, Open, Blush::Off, u"ちょっと待ってろよ"},
    {Eye::Plain, Mouth::Smile, Open, Blush::Off, u"いーよ"},
}};

const Line kDressNo{Eye::Keep, Mouth::Plain, Shut, Blush::Off, u"うーん・・・\\やだ"};
const Line kDressSuspicious{Eye::Cross, Mouth::Plain, Open, Blush::During, u"な、なんだよ急に！\\・・・\\何たくらんでんだ？"};

const DressLines kCoatLines{
    {Eye::Keep, Mouth::Plain, NoRedraw, Blush::Off, u"上着？\\別にいいけど・・"},
    {Eye::Troubled, Mouth::Plain, Open, Blush::Off, u"やだよ\\寒いもん"},
    {{
        {Eye::Keep, Mouth::Smile, Shut, Blush::Off, u"機械の腕も足も\\ちゃんと動いてるだろ？\\調子いいんだぜ"},
        {Eye::Keep, Mouth::Smile, NoRedraw, Blush::Off, u"普段は動きやすい服を\\着てることが多いんだ"},
        {Eye::Cross, Mouth::Plain, NoRedraw, Blush::During, u"言っとくけど\\これ以上は脱がねーからな！"},
    }},
};

const DressLines kBraidLines{
    {Eye::Keep, Mouth::Plain, NoRedraw, Blush::Off, u"三つ編み？\\別にいいけど・・"},
    {Eye::Troubled, Mouth::Plain, Open, Blush::Off, u"やだよ\\編み直すの面倒なんだぜ"},
    {{
        {Eye::Keep, Mouth::Smile, NoRedraw, Blush::Off, u"＠は髪下ろしてる方が\\好きなのか？"},
        {Eye::Keep, Mouth::Smile, NoRedraw, Blush::Off, u"髪、けっこう伸びたなぁ"},
        {Eye::Keep, Mouth::Plain, NoRedraw, Blush::During, u"特別だからな\\今回だけだぞ"},
    }},
};

const DressLines kHairstyleLines{
    {Eye::Keep, Mouth::Plain, NoRedraw, Blush::Off, u"髪形？\\別にいいけど・・"},
    {Eye::Troubled, Mouth::Plain, Open, Blush::Off, u"やだよ\\そんなの面倒くせーもん"},
    {{
        {Eye::Keep, Mouth::Smile, NoRedraw, Blush::Off, u"＠は三つ編みより\\ポニーテールの方が好きか？"},
        {Eye::Keep, Mouth::Smile, NoRedraw, Blush::Off, u"こんなもんかな"},
        {Eye::Keep, Mouth::Plain, NoRedraw, Blush::During, u"三つ編みしかしたことねーから\\よくわかんねーけど\\変じゃねーよな？"},
    }},
};

// Keeps the eyes and mouth set after the change, and is said with mode 0, unlike the after lines.
const Line kDressAskIfAllRight{Eye::Keep, Mouth::Keep, NoRedraw, Blush::Off, u"これでいいか？"};
