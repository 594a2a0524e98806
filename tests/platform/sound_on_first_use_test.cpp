/*
 * Checks that SoundOnFirstUse calls its player factory only when the first sound starts, and then
 * hands every later path to that same player.
 */
#include "platform/sound_on_first_use.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

class RecordingPlayer final : public SoundPlayer {
public:
    explicit RecordingPlayer(QStringList& played) : played_(played) {}
    // Records each path in order, so the test can compare the whole list of sounds played.
    void start(const QString& path) override { played_ << path; }

private:
    QStringList& played_;
};

TEST(SoundOnFirstUse, MakesThePlayerAtTheFirstSoundOnlyAndPlaysEverySound)
{
    int made = 0;
    QStringList played;
    SoundOnFirstUse sound([&] {
        ++made;
        return std::make_unique<RecordingPlayer>(played);
    });
    // Building the wrapper alone must not call the factory.
    EXPECT_EQ(made, 0);
    sound.start(QStringLiteral("dat/open"));
    sound.start(QStringLiteral("dat/bang"));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(played, QStringList({QStringLiteral("dat/open"), QStringLiteral("dat/bang")}));
}

} // namespace
