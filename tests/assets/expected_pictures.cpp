#include "expected_pictures.h"

namespace {

constexpr Ground O = Ground::Opaque;
constexpr Ground K = Ground::Key;

std::vector<Expected> build()
{
    std::vector<Expected> e = {
        // The room and its built-in parts.
        {"back", 780, 600, 1, O}, {"door", 45, 370, 2, Ground::ViewWhenOpen}, {"scene", 94, 76, 12, O},
        {"shutters", 94, 76, 2, Ground::ViewWhenOpen}, {"coat", 63, 82, 2, K}, {"clothes", 80, 49, 1, O},
        {"shoes", 46, 50, 1, K},
        {"item1", 18, 72, 1, O}, {"item2", 36, 50, 3, O}, {"item3", 36, 66, 3, O}, {"item4", 57, 50, 2, O},
        {"item5", 66, 33, 2, O}, {"item6", 36, 56, 3, O}, {"item7", 30, 45, 2, O}, {"item8", 80, 80, 1, O},
        {"item9", 65, 84, 1, K},
        {"book1", 4, 30, 1, O}, {"book2", 4, 44, 1, O}, {"book3", 8, 26, 1, O}, {"book4", 6, 34, 1, O},
        {"book5", 8, 38, 1, O}, {"book6", 10, 40, 1, O},
        // The close-up.
        {"eye1", 113, 49, 15, O}, {"mou1", 57, 32, 4, O}, {"cheek", 111, 26, 1, O}, {"huki", 32, 32, 1, K},
        // Bed pastimes.
        {"act1", 140, 248, 1, O}, {"sact1", 22, 14, 2, O}, {"act2", 142, 217, 2, O}, {"act5", 170, 120, 1, O},
        {"sact5", 78, 50, 3, O}, {"sact5b", 28, 29, 1, K}, {"act6", 152, 186, 1, O}, {"sact6a", 12, 12, 2, O},
        {"sact6b", 54, 60, 3, O}, {"act8", 292, 344, 1, O}, {"sact8a", 74, 56, 3, O}, {"sact8b", 230, 220, 1, O},
        {"sact8c", 24, 12, 2, O}, {"act10", 152, 186, 1, O}, {"sact10", 78, 98, 6, O},
        // Reading.
        {"act3", 150, 240, 1, O}, {"sact3a", 50, 70, 8, O}, {"sact3b", 110, 134, 3, O}, {"sact3c", 90, 44, 1, K},
        {"act4", 149, 142, 1, O}, {"sact4a", 12, 10, 2, O}, {"sact4b", 70, 60, 12, O}, {"sact4c", 24, 49, 1, K},
        // At the window.
        {"act7", 94, 191, 1, O}, {"sact7a", 94, 110, 1, O}, {"sact7b", 94, 110, 1, O}, {"sact7c", 94, 110, 1, K},
        {"sact7d", 94, 110, 1, K}, {"sact7e", 94, 110, 1, K}, {"sporun2_17", 64, 232, 1, K},
        {"sporun2_18", 64, 232, 1, K},
        // Alchemy: one frame per recipe 0 to 20, per material recipe 0 to 10, per item, per month.
        {"act9a", 70, 150, 1, O}, {"act9b", 70, 150, 1, K}, {"act9c", 70, 150, 1, K}, {"act9d", 70, 150, 1, K},
        {"act9e", 70, 150, 1, K}, {"act9f", 70, 150, 1, K}, {"act9g", 70, 150, 1, O}, {"act9h", 70, 150, 1, K},
        {"act9_item", 70, 46, 21, O}, {"act9_result", 70, 46, 11, O}, {"act9_result2", 70, 150, 9, O},
        {"act9_result3", 70, 150, 12, O},
        // Meals: the plate after each bite, the break frames (bite + 3), the dango plate 0 to 6,
        // and the chewing mouth of each dish, tart bite and dango bite (0 to 12).
        {"eat", 70, 106, 1, O}, {"seat", 6, 4, 13, O, true},
        {"eat1_food", 70, 44, 6, O, true}, {"eat2_food", 70, 44, 6, O, true}, {"eat3_food", 70, 44, 6, O, true},
        {"eat4_food", 70, 44, 5, O, true}, {"eat5_food", 70, 44, 6, O, true}, {"eat6_food", 70, 44, 5, O, true},
        {"eat7_food", 70, 44, 2, O, true}, {"eat8_food", 70, 44, 7, O, true},
    };
    // Upper-body pictures of the meal, drawn at the top 70 × 106 of the place.
    for (const char* n : {"eat1a", "eat1b", "eat1c", "eat1d", "eat2a", "eat2b", "eat2c", "eat2d", "eat3a", "eat3b",
                          "eat3c", "eat3d", "eat4a", "eat4b", "eat5a", "eat5b", "eat6a", "eat6b", "eat7a", "eat7b",
                          "eat7c", "eat7d", "eat8c", "eat8d", "eat8e"})
        e.push_back({n, 70, 106, 1, O});
    for (const char* n : {"eat4c", "eat4d", "eat6c", "eat6d", "eat7e", "eat7f", "eat8f", "eat8g"})
        e.push_back({n, 70, 150, 1, O});
    // Close-up bodies.
    for (int i = 1; i <= 7; ++i)
        e.push_back({"porun" + std::to_string(i), 360, 600, 1, K});
    // Seasonal items: the window ones hang transparently, July's bamboo is taller.
    for (int m = 1; m <= 12; ++m) {
        const std::string n = "sitem" + std::to_string(m);
        if (m == 6 || m == 8)
            e.push_back({n, 16, 32, 1, K});
        else if (m == 7)
            e.push_back({n, 45, 74, 1, O});
        else
            e.push_back({n, 51, 48, 1, O});
    }
    // Walking sets: the standing and walking frames are 45 × 80.
    for (int f = 1; f <= 11; ++f)
        e.push_back({"sporun1_" + std::to_string(f), 45, 80, 1, K});
    for (int f = 1; f <= 9; ++f)
        e.push_back({"sporun2_" + std::to_string(f), 45, 80, 1, K});
    for (int f = 1; f <= 12; ++f)
        e.push_back({"sporun3_" + std::to_string(f), 45, 80, 1, K});
    // Kinds of food, books and materials.
    for (const char* n : {"kind_food", "kind_book"})
        e.push_back({n, 24, 24, 1, O});
    for (int s = 1; s <= 15; ++s)
        e.push_back({"kind_mat" + std::to_string(s), 24, 24, 1, O});
    return e;
}

} // namespace

const std::vector<Expected>& expectedPictures()
{
    static const std::vector<Expected> list = build();
    return list;
}
