#pragma once

#include "platform/picture.h"
#include "state/game_state.h"
#include "support/atelier_fixture.h"
#include "synthetic_room.h"

#include <QFile>
#include <QMap>

// Close-up picture files of the right sizes in the harness's data folder,
// each patterned after its own seed, so that what the close-up shows can be
// traced pixel by pixel to the file and place it came from. The bodies have
// a KeyColor margin left and right, where the room shows through.
struct SyntheticCloseup {
    explicit SyntheticCloseup(AtelierHarness& h)
    {
        const char* bodies[] = {"porun1", "porun2", "porun3", "porun4", "porun5", "porun6", "porun7"};
        int seed = 60;
        for (const char* name : bodies) {
            QImage body = patterned(360, 600, seed++);
            for (int y = 0; y < 600; ++y)
                for (int x = 0; x < 360; ++x)
                    if (x < kMargin || x >= 360 - kMargin)
                        body.setPixel(x, y, KeyColor);
            write(h, name, body);
        }
        write(h, "eye1", patterned(113, 735, 70));
        write(h, "mou1", patterned(57, 128, 71));
        write(h, "cheek", patterned(111, 26, 72));
    }

    static constexpr int kMargin = 40;
    QMap<QString, QImage> files;

private:
    void write(AtelierHarness& h, const char* name, const QImage& image)
    {
        const QString path = h.dataFile(QString::fromLatin1(name));
        QFile::remove(path); // a link to the generated picture, left untouched
        picture::saveBitmap(image, path);
        files.insert(QString::fromLatin1(name), image);
    }
};
