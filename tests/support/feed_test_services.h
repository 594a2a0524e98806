#pragma once

#include "feeds/book_procurement.h"
#include "feeds/detour_fetch.h"
#include "platform/settings_store.h"
#include "render/bookshelf.h"

#include <QTemporaryDir>

// What the feed and book code works with, on the given platform: a settings
// section and a data folder of the test's own.
struct FeedTestServices {
    explicit FeedTestServices(Platform& os)
        : os(os), settings(QStringLiteral("feeds_test") + QString::number(quintptr(this)))
    {
    }

    QString file(const QString& name) const { return dir.path() + u'/' + name; }
    FeedServices feeds() { return {os, settings, [this](const QString& name) { return file(name); }}; }
    BookServices books()
    {
        return {os, [this](const QString& name) { return file(name); },
                [](const GameState& g) { return ShelfFullAt(ShelfPlace(g, g.ShelfCount)); },
                [this](const QString& name, const QByteArray& bytes) { return safefile::write(file(name), bytes); }};
    }

    Platform& os;
    QTemporaryDir dir;
    SettingsStore settings;
};
