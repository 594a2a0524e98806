#pragma once

#include "state/atelier_watcher.h"
#include "render/synthetic_room.h"
#include "support/atelier_fixture.h"

#include <QFile>
#include <QPoint>
#include <gtest/gtest.h>
#include <vector>

// Remembers what the running atelier reports: the activities begun and
// ended, the walks and every grid step.
struct LifeRecorder final : AtelierWatcher {
    struct Walk {
        QPoint from, to;
        size_t stepsBefore = 0; // the grid steps taken before this walk began
    };
    std::vector<int> started, ended;
    std::vector<Walk> walks;
    std::vector<QPoint> steps; // where each step began
    int outings = 0, homecomings = 0;

    void activityStarted(int act) override { started.push_back(act); }
    void activityEnded(int act) override { ended.push_back(act); }
    void walkStarted(QPoint from, QPoint to) override { walks.push_back({from, to, steps.size()}); }
    void stepped(QPoint from, int) override { steps.push_back(from); }
    void wentOut(int) override { ++outings; }
    void cameHome() override { ++homecomings; }
    void saved(int) override {}
};

// An atelier of its own on virtual time, not started, with a plain room in
// place of the generated pictures; by day, Porun in the room and named.
class LifeTest : public ::testing::Test {
protected:
    explicit LifeTest(DateTime start = AtelierHarness::defaultStart(), std::uint64_t seed = 1)
        : h(start, seed), a(h.create())
    {
        installSyntheticRoom(a);
        a.core.g.Daytime = 1;
        a.core.g.Inroom = 1;
        a.core.g.First_flag = 1;
        a.core.g.User_nm = QStringLiteral("ユウ");
        a.core.g.Diary_date = a.core.Now(); // today's page of the diary is written
        a.core.watcher = &seen;
    }

    // Replaces a picture of the data folder with a plain one of its size.
    void replacePicture(const char* name, const QImage& image)
    {
        const QString path = h.dataFile(QString::fromLatin1(name));
        QFile::remove(path);
        ASSERT_TRUE(image.save(path, "PNG"));
    }

    // One step of the activity as its timer runs it: the timer is held until
    // the step's waits are over; the ticks under way then end too.
    void actTick()
    {
        a.core.runner.stepNow();
        h.clock().finishTicks();
    }

    // How often the sound `name` was started.
    int soundsNamed(const char* name)
    {
        int n = 0;
        for (const QString& path : h.vp().sound.started)
            n += path.endsWith(u'/' + QString::fromLatin1(name));
        return n;
    }

    AtelierHarness h;
    Atelier& a;
    LifeRecorder seen;
};
