#pragma once

#include <QString>

#include <memory>

// Plays the short sounds of the front desk (check-in, check-out, error). Playing never blocks:
// the sound runs on while the caller goes on. Tests install a recording player.
class infSoundPlayer
{
public:
    virtual ~infSoundPlayer() = default;
    // Plays a sound file; the caller has made sure that it exists.
    virtual void playFile(const QString& path) = 0;
    // The system's short warning tone, for a sound file that is missing.
    virtual void beep() = 0;
};

namespace SoundPlayer {

// The installed player; the Qt Multimedia player when none was installed.
infSoundPlayer& get();
// Installs a player (none: back to the Qt Multimedia player).
void set(std::shared_ptr<infSoundPlayer> player);
// Plays the file, or beeps when it does not exist.
void playFileOrBeep(const QString& path);

} // namespace SoundPlayer
