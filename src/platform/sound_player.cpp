#include "sound_player.h"

#include <QFile>
#include <QHash>
#include <QMediaDevices>
#include <QAudioDevice>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <QtEndian>

int waveDurationMs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return 0;
    quint32 byteRate = 0;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            return 0;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            const QByteArray fmt = file.read(qint64(size + (size & 1)));
            if (fmt.size() < 16)
                return 0;
            byteRate = qFromLittleEndian<quint32>(fmt.constData() + 8);
        } else if (chunk.startsWith("data")) {
            return byteRate == 0 ? 0 : int(quint64(size) * 1000 / byteRate);
        } else if (!file.skip(qint64(size + (size & 1)))) {
            return 0;
        }
    }
    return 0;
}

namespace {

// Lives on the sound thread; keeps one effect per file.
class SoundWorker final : public QObject {
public:
    void play(const QString& path)
    {
        if (current_)
            current_->stop();
        QSoundEffect*& effect = effects_[path];
        if (!effect) {
            effect = new QSoundEffect(this);
            effect->setSource(QUrl::fromLocalFile(path));
        }
        current_ = effect;
        effect->play();
    }

private:
    QHash<QString, QSoundEffect*> effects_;
    QSoundEffect* current_ = nullptr;
};

class SystemSoundPlayer final : public SoundPlayer {
public:
    SystemSoundPlayer()
    {
        worker_->moveToThread(&thread_);
        QObject::connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
        thread_.start();
    }
    ~SystemSoundPlayer() override
    {
        thread_.quit();
        thread_.wait();
    }
    void start(const QString& path) override
    {
        QMetaObject::invokeMethod(worker_, [w = worker_, path] { w->play(path); }, Qt::QueuedConnection);
    }

private:
    QThread thread_;
    SoundWorker* worker_ = new SoundWorker;
};

class SilentSoundPlayer final : public SoundPlayer {
public:
    void start(const QString&) override {}
};

} // namespace

std::unique_ptr<SoundPlayer> makeSystemSoundPlayer()
{
    if (QMediaDevices::defaultAudioOutput().isNull())
        return std::make_unique<SilentSoundPlayer>();
    return std::make_unique<SystemSoundPlayer>();
}
