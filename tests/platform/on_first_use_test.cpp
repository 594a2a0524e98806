/*
 * SoundOnFirstUse and HttpOnFirstUse hold a factory and call it only on the first sound or
 * request, then pass that and every later call to the object it made. Each factory counts its
 * calls, so a count of 1 after two uses shows it ran exactly once.
 */
#include "platform/http_on_first_use.h"
#include "platform/sound_on_first_use.h"
#include "platform/virtual_http_client.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

class RecordingPlayer final : public SoundPlayer {
public:
    // Keeps a reference to the caller's list, which must outlive the player.
    explicit RecordingPlayer(QStringList& played) : played_(played) {}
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
    // Nothing is made when the wrapper is built.
    EXPECT_EQ(made, 0);
    sound.start(QStringLiteral("dat/open"));
    sound.start(QStringLiteral("dat/bang"));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(played, QStringList({QStringLiteral("dat/open"), QStringLiteral("dat/bang")}));
}

TEST(HttpOnFirstUse, MakesTheClientAtTheFirstRequestOnlyAndSendsEveryRequest)
{
    int made = 0;
    QStringList asked;
    HttpOnFirstUse http([&] {
        ++made;
        auto client = std::make_unique<VirtualHttpClient>();
        client->answers[QStringLiteral("http://feeds.test/b")] = HttpResponse::answer(200, "b");
        return client;
    });
    EXPECT_EQ(made, 0);
    const auto a = http.start(HttpRequest{QStringLiteral("http://feeds.test/a")});
    const auto b = http.start(HttpRequest{QStringLiteral("http://feeds.test/b")});
    EXPECT_EQ(made, 1);
    // The virtual client has no answer for /a, so that request fails with a network error, while
    // /b gets its set answer.
    EXPECT_EQ(a->result().error, HttpResponse::Error::Network);
    EXPECT_EQ(b->result().body, "b");
}

} // namespace
