#include "platform/SoundPlayer.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSoundEffect>
#include <QTemporaryFile>
#include <QUrl>
#include <QtMath>

// The Qt Multimedia player, a module of its own (librallyon_sound) loaded on the first sound.
namespace {

// A 150 ms tone at 880 Hz as 16-bit mono PCM, written once to a private temporary file: a
// beep that needs no window system.
QString beepFile()
{
    static std::unique_ptr<QTemporaryFile> file;
    if (file)
        return file->fileName();
    constexpr int rate = 22050;
    constexpr int samples = rate * 150 / 1000;
    QByteArray pcm;
    QDataStream pcmOut(&pcm, QIODevice::WriteOnly);
    pcmOut.setByteOrder(QDataStream::LittleEndian);
    for (int i = 0; i < samples; ++i)
        pcmOut << static_cast<qint16>(8000 * qSin(2 * M_PI * 880 * i / rate));
    auto f = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/rallyon-beep-XXXXXX.wav"));
    if (!f->open())
        return {};
    QDataStream out(f.get());
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << static_cast<quint32>(36 + pcm.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << static_cast<quint32>(pcm.size());
    out.writeRawData(pcm.constData(), pcm.size());
    f->flush();
    file = std::move(f);
    return file->fileName();
}

class QtSoundPlayer : public infSoundPlayer
{
public:
    void playFile(const QString& path) override
    {
        // One effect at a time: a new sound replaces the one still playing. The effect belongs to
        // the application, so it goes before the audio backend does; a static owner would outlive it.
        if (!m_effect)
            m_effect = new QSoundEffect(QCoreApplication::instance());
        m_effect->stop();
        m_effect->setSource(QUrl::fromLocalFile(path));
        m_effect->play();
    }
    void beep() override
    {
        const QString path = beepFile();
        if (!path.isEmpty())
            playFile(path);
    }

private:
    QPointer<QSoundEffect> m_effect;
};

} // namespace

// The module's entry.
extern "C" Q_DECL_EXPORT infSoundPlayer* rallyon_sound_create() { return new QtSoundPlayer(); }
