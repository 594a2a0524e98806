#include "supply_rules.h"

#include "platform/text_file.h"
#include "state/game_state.h"
#include "state/items.h"
#include "state/day_counts.h"

#include <algorithm>

namespace {

// Index 0 of a gathering is food; the others are the raw materials' slots.
constexpr size_t kFood = 0;

// What each test adds, by kind: food, nature, light metal, heavy metal, earths.
constexpr Gather kEveryFile{1, 0, 0, 0, 0};
constexpr Gather kTwoByteCharacter{0, 0, 1, 1, 0};

struct CharacterRule {
    QStringView characters; // the name holds one of them
    Gather adds;
};

const CharacterRule kCharacterRules[] = {
    {u"1234567890", {0, 0, 0, 0, 1}},
    {u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", {0, 1, 0, 0, 0}},
    {u"!#$%&'()=-~^`@{[+;}]_", {0, 1, 0, 0, 1}},
};

// Extensions are compared exactly: only the lower-case spellings count.
struct ExtensionRule {
    std::array<QStringView, 3> extensions;
    Gather adds;
};

const ExtensionRule kExtensionRules[] = {
    {{u"exe", u"bat", u"com"}, {0, 0, 1, 1, 0}},
    {{u"bmp", u"gif", u"jpg"}, {0, 1, 0, 0, 0}},
    {{u"txt", u"htm", u"hlp"}, {0, 0, 0, 0, 1}},
};

void add(Gather& gather, const Gather& more)
{
    for (size_t k = 0; k < gather.size(); ++k)
        gather[k] += more[k];
}

bool containsAnyOf(const QString& name, QStringView characters)
{
    return std::any_of(name.begin(), name.end(), [&](QChar c) { return characters.contains(c); });
}

// The three characters after the first "." (fewer when the name ends sooner),
// or the first three of a name without one.
QString extensionOf(const QString& name)
{
    const qsizetype dot = name.indexOf(u'.');
    return dot < 0 ? name.left(3) : name.mid(dot + 1, 3);
}

int stockOf(const GameState& g, size_t kind) { return kind == kFood ? g.Food_cnt : g.Sozai_cnt[kind]; }

} // namespace

Gather GatherFromName(const QString& name)
{
    Gather gather = kEveryFile;
    if (textfile::hasTwoByteCharacter(name))
        add(gather, kTwoByteCharacter);
    for (const CharacterRule& rule : kCharacterRules)
        if (containsAnyOf(name, rule.characters))
            add(gather, rule.adds);
    const QString extension = extensionOf(name);
    for (const ExtensionRule& rule : kExtensionRules)
        if (std::find(rule.extensions.begin(), rule.extensions.end(), extension) != rule.extensions.end())
            add(gather, rule.adds);
    return gather;
}

QString DroppedFileName(const QString& path) { return path.mid(path.lastIndexOf(u'/') + 1); }

Gather GatherFromDrop(const QStringList& paths)
{
    Gather drop{};
    for (const QString& path : paths.mid(0, kDropLimit))
        add(drop, GatherFromName(DroppedFileName(path)));
    return drop;
}

void AddDrop(SupplyGathering& gathering, const GameState& g, const QStringList& paths)
{
    const Gather drop = GatherFromDrop(paths);
    for (size_t k = 0; k < drop.size(); ++k) {
        gathering.count[k] += drop[k];
        const int room = kStockCap - stockOf(g, k);
        if (gathering.count[k] > room) {
            gathering.count[k] = room;
            gathering.capped[k] = true;
        }
    }
}

void StoreGathering(GameState& g, const SupplyGathering& gathering)
{
    g.Food_cnt += gathering.count[kFood];
    for (size_t k = material::kFirstRaw; k <= material::kLastRaw; ++k)
        g.Sozai_cnt[k] += gathering.count[k];
    for (int count : gathering.count)
        CountForDiary(g, 3, count);
}
