// porun-assets: paints every picture and synthesises every sound of the game
// into a data folder, and optionally writes a contact sheet for review.
//
//   porun-assets DATA_FOLDER [--contact-sheet FILE.png] [--icons THEME_ROOT]
//   porun-assets --contact-sheet FILE.png
//   porun-assets --icons THEME_ROOT

#include "app_icon.h"
#include "contact_sheet.h"
#include "sound_file.h"
#include "studio.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

using namespace porun::assets;

namespace {

// An empty string means that job was not requested; parse fills these fields and main and paintAll
// test each one for emptiness.
struct Options {
    QString dataDir;
    QString contactSheet;
    QString iconTheme;
};

// Skips args[0]. A flag takes the following argument as its value. The first bare argument becomes
// the data folder, and a second bare argument, an unknown flag or a flag with no value after it
// makes the whole parse fail.
bool parse(const QStringList& args, Options& o)
{
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--contact-sheet") && i + 1 < args.size())
            o.contactSheet = args[++i];
        else if (args[i] == QLatin1String("--icons") && i + 1 < args.size())
            o.iconTheme = args[++i];
        else if (!args[i].startsWith(QLatin1String("--")) && o.dataDir.isEmpty())
            o.dataDir = args[i];
        else
            return false;
    }
    // A run must ask for at least one of the three jobs, so the bare program name prints the
    // usage.
    return !o.dataDir.isEmpty() || !o.contactSheet.isEmpty() || !o.iconTheme.isEmpty();
}

// Always returns false, so callers can report and bail out with one "return fail(...)".
bool fail(const std::string& what)
{
    std::fprintf(stderr, "porun-assets: %s\n", what.c_str());
    return false;
}

// Walks the catalogue in order, stopping at the first failure. Every asset is produced and checked
// even without a data folder, which lets a contact-sheet-only run paint everything without writing
// files.
bool paintAll(const Options& o, std::vector<PaintedPicture>& painted)
{
    const PainterTable& table = painters();
    Studio studio;
    const QDir dir(o.dataDir);
    if (!o.dataDir.isEmpty() && !QDir().mkpath(o.dataDir))
        return fail("cannot create " + o.dataDir.toStdString());
    for (const AssetSpec& entry : catalog()) {
        const QString path = dir.filePath(QString::fromStdString(entry.name));
        if (entry.kind == Kind::Sound) {
            const auto it = table.sounds.find(entry.name);
            if (it == table.sounds.end())
                return fail("no synthesiser for sound " + entry.name);
            // The synthesiser's raw samples pass through finishSound before they are written.
            const std::vector<float> pcm = finishSound(it->second(), kSampleRate);
            if (!o.dataDir.isEmpty() && !writeWav(path, pcm, kSampleRate))
                return fail("cannot write " + path.toStdString());
            continue;
        }
        QImage image = paintPicture(entry, studio);
        if (image.isNull())
            return fail("no picture painted for " + entry.name);
        // The catalogue's width and height are checked against the painted image, so a painter
        // that draws at the wrong size stops the run.
        if (image.width() != entry.width || image.height() != entry.height())
            return fail(entry.name + " painted at the wrong size");
        if (!o.dataDir.isEmpty() && !writePicture(image, path))
            return fail("cannot write " + path.toStdString());
        // Only pictures are collected here; sounds never reach the contact sheet.
        painted.push_back({&entry, std::move(image)});
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Defaults to the offscreen platform so the tool runs without a display, but a platform the
    // user set is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Options o;
    if (!parse(app.arguments(), o)) {
        std::fprintf(stderr, "usage: porun-assets DATA_FOLDER [--contact-sheet FILE.png] [--icons THEME_ROOT]\n");
        return 2;
    }
    // Icons are written before anything else and do not depend on the data folder.
    if (!o.iconTheme.isEmpty() && !writeIconTheme(o.iconTheme)) {
        fail("cannot write the icons into " + o.iconTheme.toStdString());
        return 1;
    }
    // An icons-only run has nothing left to paint.
    if (o.dataDir.isEmpty() && o.contactSheet.isEmpty())
        return 0;
    std::vector<PaintedPicture> painted;
    if (!paintAll(o, painted))
        return 1;
    if (!o.contactSheet.isEmpty() && !contactSheet(painted).save(o.contactSheet, "PNG")) {
        fail("cannot write " + o.contactSheet.toStdString());
        return 1;
    }
    return 0;
}
