#pragma once
// The installer's greeting: a sound file started without waiting for it.
#include <QString>

#include <functional>

// Starts the sound file (a name relative to the current directory) and
// returns at once. Where the file is missing or cannot be played, the
// desktop's default sound plays instead. Without a sound device nothing plays
// and nothing is reported.
void PlaySoundAsync(const QString &fileName);

// Tests hear the request instead of the sound. An empty player restores the
// real one.
using SoundPlayer = std::function<void(const QString &fileName)>;
void SetSoundPlayer(SoundPlayer player);
