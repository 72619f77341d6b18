#include "sound.h"

#include <QDir>
#include <QFile>

#include <canberra.h>

namespace {

// libcanberra plays on the desktop's own sound system, in the background,
// and knows the desktop's sound theme for the default sound. The context
// lives as long as the program: destroying it would cut the sound short.
class EventSounds {
public:
    EventSounds()
    {
        if (ca_context_create(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            return;
        }
        ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "ZELK! Installation", nullptr);
    }
    ~EventSounds()
    {
        if (context_)
            ca_context_destroy(context_);
    }
    EventSounds(const EventSounds &) = delete;
    EventSounds &operator=(const EventSounds &) = delete;

    void Play(const QString &fileName)
    {
        if (!context_)
            return;
        const QByteArray path = QFile::encodeName(QDir::current().absoluteFilePath(fileName));
        const int played = ca_context_play(context_, 0, CA_PROP_MEDIA_FILENAME, path.constData(),
                                           CA_PROP_CANBERRA_CACHE_CONTROL, "never", nullptr);
        if (fileUnplayable(played))
            ca_context_play(context_, 0, CA_PROP_EVENT_ID, "bell", nullptr);
        // Any other failure means there is no sound to be had: stay silent.
    }

private:
    static bool fileUnplayable(int result)
    {
        switch (result) {
        case CA_ERROR_NOTFOUND:
        case CA_ERROR_ACCESS:
        case CA_ERROR_CORRUPT:
        case CA_ERROR_NOTSUPPORTED:
        case CA_ERROR_TOOBIG:
        case CA_ERROR_IO:
            return true;
        default:
            return false;
        }
    }

    ca_context *context_ = nullptr;
};

SoundPlayer &player()
{
    static SoundPlayer current;
    return current;
}

} // namespace

void SetSoundPlayer(SoundPlayer newPlayer) { player() = std::move(newPlayer); }

void PlaySoundAsync(const QString &fileName)
{
    if (player()) {
        player()(fileName);
        return;
    }
    static EventSounds sounds;
    sounds.Play(fileName);
}
