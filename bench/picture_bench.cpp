#include "platform/picture.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>

// Decoding the generated pictures that the start-up loads, each in the forms
// a data folder could hold it: PNG and bitmaps of 24 and 32 bits a pixel.
// The label tells the format the reader decodes into: any other than RGB32
// costs the loader a converted copy.

namespace {

enum Form { Png, Bitmap24, Bitmap32, kForms };
constexpr std::array<const char*, kForms> kFormNames = {"png", "bmp24", "bmp32"};

// The room, its window and door, and a sheet of each kind drawn over it: an
// item, a book spine and a walking figure.
constexpr std::array kSamples = {"back", "door", "scene", "shutters", "item6", "book6", "sporun2_1"};

// Everything the start-up decodes before the room is first composed.
constexpr std::array kStartUp = {"back",  "door",  "scene", "shutters", "coat",  "clothes", "shoes", "item1",
                                 "item2", "item3", "item4", "item5",    "item6", "item7",   "item8", "item9",
                                 "book1", "book2", "book3", "book4",    "book5", "book6"};

// Qt writes 32-bit surfaces as 24-bit bitmaps, so the 32-bit form is written
// here: the file and info headers, then the rows bottom up as B, G, R, pad,
// which is the byte order of an RGB32 pixel in memory.
QByteArray bitmap32(const QImage& image)
{
    constexpr quint32 kHeaders = 14 + 40;
    const quint32 rowBytes = quint32(image.width()) * 4;
    const quint32 pixelBytes = rowBytes * quint32(image.height());
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << quint32(kHeaders + pixelBytes) << quint32(0) << kHeaders;
    out << quint32(40) << qint32(image.width()) << qint32(image.height()) << quint16(1) << quint16(32)
        << quint32(0) << pixelBytes << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
    for (int y = image.height() - 1; y >= 0; --y)
        out.writeRawData(reinterpret_cast<const char*>(image.constScanLine(y)), int(rowBytes));
    return bytes;
}

QByteArray encoded(const QImage& image, Form form)
{
    if (form == Bitmap32)
        return bitmap32(image);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, form == Png ? "PNG" : "BMP");
    return bytes;
}

// The generated pictures, as the data folder holds them, written once in
// each form into a folder of their own: <form>/<name>.
class Forms {
public:
    Forms()
    {
        const QDir generated(QStringLiteral(ATELIER_DATA_DIR));
        for (int form = 0; form < kForms; ++form) {
            const QDir dir(folder_.filePath(QString::fromLatin1(kFormNames[size_t(form)])));
            QDir().mkpath(dir.path());
            auto write = [&](const char* name) {
                const QImage image = picture::decode(generated.filePath(QString::fromLatin1(name)));
                QFile file(dir.filePath(QString::fromLatin1(name)));
                complete_ = complete_ && !image.isNull() && file.open(QIODevice::WriteOnly) &&
                            file.write(encoded(image, Form(form))) > 0;
            };
            std::for_each(kSamples.begin(), kSamples.end(), write);
            std::for_each(kStartUp.begin(), kStartUp.end(), write);
        }
    }

    bool complete() const { return complete_ && folder_.isValid(); }

    QString path(int form, const char* name) const
    {
        return folder_.filePath(QString::fromLatin1(kFormNames[size_t(form)]) + '/' + QString::fromLatin1(name));
    }

private:
    QTemporaryDir folder_;
    bool complete_ = true;
};

const Forms& forms()
{
    static const Forms written;
    return written;
}

const char* formatName(QImage::Format format)
{
    switch (format) {
    case QImage::Format_RGB32: return "RGB32";
    case QImage::Format_ARGB32: return "ARGB32";
    case QImage::Format_RGB888: return "RGB888";
    case QImage::Format_Indexed8: return "Indexed8";
    default: return "other";
    }
}

// One picture, decoded again and again; the label names it, its form, the
// size of its file and the format the reader decodes into.
void DecodePicture(benchmark::State& state)
{
    const int form = int(state.range(0));
    const char* name = kSamples[size_t(state.range(1))];
    if (!forms().complete()) {
        state.SkipWithError("the generated pictures could not be read or written again");
        return;
    }
    const QString path = forms().path(form, name);
    for (auto _ : state)
        benchmark::DoNotOptimize(picture::decode(path));
    state.SetLabel(std::string(name) + " " + kFormNames[size_t(form)] + " " +
                   std::to_string(QFile(path).size() / 1024) + " KiB, reads " +
                   formatName(QImageReader(path).imageFormat()));
}
BENCHMARK(DecodePicture)->ArgsProduct({{Png, Bitmap24, Bitmap32}, benchmark::CreateDenseRange(0, int(kSamples.size()) - 1, 1)});

// Every picture the start-up decodes, in one form.
void DecodeStartUpPictures(benchmark::State& state)
{
    const int form = int(state.range(0));
    if (!forms().complete()) {
        state.SkipWithError("the generated pictures could not be read or written again");
        return;
    }
    for (auto _ : state)
        for (const char* name : kStartUp)
            benchmark::DoNotOptimize(picture::decode(forms().path(form, name)));
    state.SetLabel(kFormNames[size_t(form)]);
}
BENCHMARK(DecodeStartUpPictures)->DenseRange(Png, Bitmap32)->Unit(benchmark::kMillisecond);

} // namespace
