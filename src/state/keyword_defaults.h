#pragma once

#include <QString>
#include <array>

// The ten keyword lists Porun judges news titles by, as a new atelier has them.
inline const std::array<QString, 10> kDefaultKeywords = {
    QStringLiteral("死去,死亡,引退,事故,離婚,テロ"),
    QStringLiteral("ガルドリア,ガルド,錬金術"),
    QStringLiteral("ゲーム,漫画,アニメ,au,着うた,F1,将棋"),
    QStringLiteral("マカロン,チョコレート,キャンディ,チーズケーキ,モンブラン,抹茶,ティラミス,ポッキー,プリッツ,ポテトチップス,パフェ"),
    QStringLiteral("台風,地震,災害,連敗,セキュリティホール,ウイルス,不具合,紛失,漏洩"),
    QStringLiteral("水着,ヌード,下着"),
    QStringLiteral("ノーベル賞,金メダル,提訴,緊急,乱闘"),
    QStringLiteral("戦争,遭難,遺体,被害,逮捕,補導,出火"),
    QStringLiteral("射殺,殺害,暴力,殺人,殺傷,強盗,戦争,誘拐,虐待,麻薬,覚せい剤,大麻,自殺,ワイセツ,暴力,詐欺,痴漢,盗撮,放火,捏造"),
    QStringLiteral("不明,沙汰,火事,終了,休止,衝突,辞任,自粛,撤退,中止,有罪,震度,無言,送検,傷害,告別式,通夜,重症,重体,手配,告訴,ハッカー,死者"),
};
