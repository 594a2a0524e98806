#include "sound_module.h"

#include <QAudioDevice>
#include <QHash>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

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

// Qt's sound backend tells on standard error that it found no sound server
// ("PulseAudioService: pa_context_connect() failed"); the game then plays
// no sound, which needs no word. Its other messages pass.
const QLatin1String kSoundServerMessage("PulseAudioService:");
QtMessageHandler passOn = nullptr;

void dropSoundServerMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(kSoundServerMessage))
        passOn(type, context, message);
}

bool hasSoundOutput()
{
    passOn = qInstallMessageHandler(dropSoundServerMessages);
    const bool found = !QMediaDevices::defaultAudioOutput().isNull();
    qInstallMessageHandler(passOn);
    return found;
}

} // namespace

SoundPlayer* atelier_make_sound_player()
{
    if (!hasSoundOutput())
        return nullptr;
    return new SystemSoundPlayer;
}
