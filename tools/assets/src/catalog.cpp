/*
 * Builds the fixed list of asset specs once, on first use, and hands out that one list from then
 * on. The add functions run in a set order and each appends its entries to a single Builder: room,
 * close-up, walking, pastimes, alchemy, meals, kinds, then sounds. catalog() keeps the result in a
 * function-local static, so every call returns the same vector. findAsset and assetFileNames only
 * read that vector. Item and seasonal picture sizes are taken from the place rectangles in
 * state/items.h rather than written here.
 */
#include "catalog.h"

#include "state/items.h"

#include <algorithm>

namespace porun::assets {
namespace {

// One-letter aliases keep the long lists of pic() calls short; O is the default backdrop of pic().
constexpr Backdrop O = Backdrop::Opaque;
constexpr Backdrop K = Backdrop::Key;

// Appends specs in call order, so the order of the add calls in build() is the order of the
// catalog.
class Builder {
public:
    // frameH is the height of one frame, and the file is frameH × frames tall, as
    // AssetSpec::height() computes. For example, "scene" is 94 × 76 with 12 frames, which gives a
    // file of 94 × 912.
    void pic(std::string name, int w, int frameH, int frames = 1, Backdrop b = O)
    {
        list_.push_back({std::move(name), Kind::Picture, w, frameH, frames, b});
    }
    // Sounds have no size: width and frame height stay 0, with one frame and an opaque backdrop.
    void sound(std::string name) { list_.push_back({std::move(name), Kind::Sound, 0, 0, 1, O}); }
    // Moves the list out and leaves a moved-from vector behind, so it belongs at the end of
    // build().
    std::vector<AssetSpec> take() { return std::move(list_); }

private:
    std::vector<AssetSpec> list_;
};

void addRoom(Builder& b)
{
    b.pic("back", 780, 600);
    b.pic("door", 45, 370, 2, Backdrop::KeyWindow);
    b.pic("scene", 94, 76, 12);
    // The shutters and the clothes on the floor are built into the room; their
    // files are not named "window" and "shirt", which are the names of sounds.
    b.pic("shutters", 94, 76, 2, Backdrop::KeyWindow);
    b.pic("coat", 63, 82, 2, K);
    b.pic("clothes", 80, 49);
    b.pic("shoes", 46, 50, 1, K);
    // Every item from kFirst to kLast inclusive takes its width and height from its place in the
    // room. A change to a place there resizes the file.
    for (int i = item::kFirst; i <= item::kLast; ++i) {
        const ItemKind& it = ItemInfo(i);
        b.pic(it.picture, it.place.width(), it.place.height(), it.frames, it.keyed ? K : O);
    }
    // Width and height of the spines book1 to book6 in order; for example, book3 is 8 × 26.
    const int spines[6][2] = {{4, 30}, {4, 44}, {8, 26}, {6, 34}, {8, 38}, {10, 40}};
    for (int g = 0; g < 6; ++g)
        b.pic("book" + std::to_string(g + 1), spines[g][0], spines[g][1]);
    // Months 1 to 12, one picture each. Pictures that hang in the window get the key colour around
    // them.
    for (int m = 1; m <= 12; ++m) {
        const SeasonalKind& it = SeasonalInfo(m);
        b.pic(it.picture, it.place.width(), it.place.height(), 1, it.hangsInWindow ? K : O);
    }
}

void addCloseUp(Builder& b)
{
    for (int i = 1; i <= 7; ++i)
        b.pic("porun" + std::to_string(i), 360, 600, 1, K);
    // These sizes match bust::eyes, bust::mouth and bust::blush. The 15 eye frames are 3 eye bands
    // × 5 eye frames, and the 4 mouth frames are the 4 mouth rows of BustPose.
    b.pic("eye1", 113, 49, 15);
    b.pic("mou1", 57, 32, 4);
    b.pic("cheek", 111, 26);
    b.pic("huki", 32, 32, 1, K);
}

// Reaching frames are taller: the arm (or the magic hand) goes up to a shelf row.
int indoorFrameHeight(int frame)
{
    // addWalking passes frames counted from 0, so the file sporun2_12 is frame 11 and gets 135
    // rows. Every frame other than 11 to 14 is 80 rows.
    switch (frame) {
    case 11: return 135;
    case 12: return 195;
    case 13: return 250;
    case 14: return 310;
    default: return 80;
    }
}

void addWalking(Builder& b)
{
    for (int f = 0; f < 11; ++f)
        b.pic("sporun1_" + std::to_string(f + 1), 45, 80, 1, K);
    // Files sporun2_1 to sporun2_16 follow indoorFrameHeight. Files 17 and 18 are wider and
    // taller, and are listed on their own.
    for (int f = 0; f < 16; ++f)
        b.pic("sporun2_" + std::to_string(f + 1), 45, indoorFrameHeight(f), 1, K);
    b.pic("sporun2_17", 64, 232, 1, K);
    b.pic("sporun2_18", 64, 232, 1, K);
    for (int f = 0; f < 12; ++f)
        b.pic("sporun3_" + std::to_string(f + 1), 45, 80, 1, K);
}

void addPastimes(Builder& b)
{
    b.pic("act1", 140, 248);
    b.pic("sact1", 22, 14, 2);
    b.pic("act2", 142, 217, 2);
    b.pic("act5", 170, 120);
    b.pic("sact5", 78, 50, 3);
    b.pic("sact5b", 28, 29, 1, K);
    b.pic("act6", 152, 186);
    b.pic("sact6a", 12, 12, 2);
    b.pic("sact6b", 54, 60, 3);
    b.pic("act8", 292, 344);
    b.pic("sact8a", 74, 56, 3);
    b.pic("sact8b", 230, 220);
    b.pic("sact8c", 24, 12, 2);
    b.pic("act10", 152, 186);
    b.pic("sact10", 78, 98, 6);
    b.pic("act3", 150, 240);
    b.pic("sact3a", 50, 70, 8);
    b.pic("sact3b", 110, 134, 3);
    b.pic("sact3c", 90, 44, 1, K);
    b.pic("act4", 149, 142);
    b.pic("sact4a", 12, 10, 2);
    b.pic("sact4b", 70, 60, 12);
    b.pic("sact4c", 24, 49, 1, K);
    b.pic("act7", 94, 191);
    b.pic("sact7a", 94, 110);
    b.pic("sact7b", 94, 110);
    // Five overlays here are 94 × 110. Only sact7c, sact7d and sact7e are keyed; sact7a and sact7b
    // stay opaque.
    for (const char* n : {"sact7c", "sact7d", "sact7e"})
        b.pic(n, 94, 110, 1, K);
}

void addAlchemy(Builder& b)
{
    b.pic("act9a", 70, 150);
    for (const char* n : {"act9b", "act9c", "act9d", "act9e", "act9f"})
        b.pic(n, 70, 150, 1, K);
    b.pic("act9g", 70, 150);
    b.pic("act9h", 70, 150, 1, K);
    b.pic("act9_item", 70, 46, 21);
    b.pic("act9_result", 70, 46, 11);
    b.pic("act9_result2", 70, 150, 9);
    b.pic("act9_result3", 70, 150, 12);
}

void addMeals(Builder& b)
{
    b.pic("eat", 70, 106);
    b.pic("seat", 6, 4, 13);
    // Frame counts for eat1_food to eat8_food in order; for example, eat4_food has 5 frames and
    // eat7_food has 2.
    const int foodFrames[8] = {6, 6, 6, 5, 6, 5, 2, 7};
    for (int d = 1; d <= 8; ++d)
        b.pic("eat" + std::to_string(d) + "_food", 70, 44, foodFrames[d - 1]);
    // Upper-body pictures cover the top 106 rows of the table place; the
    // full pictures also show the table top.
    for (const char* n : {"eat1a", "eat1b", "eat1c", "eat1d", "eat2a", "eat2b", "eat2c", "eat2d",
                          "eat3a", "eat3b", "eat3c", "eat3d", "eat4a", "eat4b", "eat5a", "eat5b",
                          "eat6a", "eat6b", "eat7a", "eat7b", "eat7c", "eat7d", "eat8c", "eat8d", "eat8e"})
        b.pic(n, 70, 106);
    // These pictures are 150 rows tall, like the full pictures, instead of the 106 rows of the
    // upper-body ones.
    for (const char* n : {"eat4c", "eat4d", "eat6c", "eat6d", "eat7e", "eat7f", "eat8f", "eat8g"})
        b.pic(n, 70, 150);
}

void addKinds(Builder& b)
{
    b.pic("kind_food", 24, 24);
    b.pic("kind_book", 24, 24);
    for (int s = 1; s <= 15; ++s)
        b.pic("kind_mat" + std::to_string(s), 24, 24);
}

void addSounds(Builder& b)
{
    // Listed by name only, with no size. "window" and "shirt" are taken here, which is why the
    // room pictures avoid them.
    for (const char* n : {"door1", "door2", "shirt", "bath1", "bath2", "water1", "chop1", "chop2",
                          "coffee", "sozai1", "sozai2", "fire", "window", "open", "cat", "page",
                          "alchemy1", "alchemy2", "fuurin", "fporun", "mim", "bang", "wind"})
        b.sound(n);
}

// The call order fixes the order of the catalog, and with it the order of assetFileNames().
std::vector<AssetSpec> build()
{
    Builder b;
    addRoom(b);
    addCloseUp(b);
    addWalking(b);
    addPastimes(b);
    addAlchemy(b);
    addMeals(b);
    addKinds(b);
    addSounds(b);
    return b.take();
}

} // namespace

const std::vector<AssetSpec>& catalog()
{
    // Built once, on the first call; the initialisation of a local static is thread-safe in C++11.
    // The returned reference stays valid for the rest of the program.
    static const std::vector<AssetSpec> list = build();
    return list;
}

const AssetSpec* findAsset(std::string_view name)
{
    const auto& list = catalog();
    // Linear search with exact, case-sensitive comparison. If two entries share a name, the first
    // one is returned.
    auto it = std::find_if(list.begin(), list.end(), [&](const AssetSpec& s) { return s.name == name; });
    return it == list.end() ? nullptr : &*it;
}

QStringList assetFileNames()
{
    QStringList names;
    // One name per spec in catalog order, sounds included, with no extension added.
    for (const AssetSpec& asset : catalog())
        names << QString::fromStdString(asset.name);
    return names;
}

} // namespace porun::assets
