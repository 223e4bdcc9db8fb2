#include "platform/SoundPlayer.h"

#include "platform/OptionalModule.h"

#include <QFileInfo>

namespace {

// Stands in when the sound module cannot be loaded: the front desk goes on without sounds (the
// reason is in the log).
class SilentSoundPlayer : public infSoundPlayer
{
public:
    void playFile(const QString&) override {}
    void beep() override {}
};

std::shared_ptr<infSoundPlayer>& installed()
{
    static std::shared_ptr<infSoundPlayer> player;
    return player;
}

} // namespace

namespace SoundPlayer {

infSoundPlayer& get()
{
    auto& player = installed();
    if (!player) {
        auto create = OptionalModule::resolveAs<infSoundPlayer* (*)()>("sound", "rallyon_sound_create");
        player = create ? std::shared_ptr<infSoundPlayer>(create()) : std::make_shared<SilentSoundPlayer>();
    }
    return *player;
}

void set(std::shared_ptr<infSoundPlayer> player) { installed() = std::move(player); }

void playFileOrBeep(const QString& path)
{
    if (!path.isEmpty() && QFileInfo(path).isFile())
        get().playFile(path);
    else
        get().beep();
}

} // namespace SoundPlayer
