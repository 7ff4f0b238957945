import QtMultimedia

// One letter's spoken name; the sound service (sound_service.h) makes it when
// the clip is first wanted, so the audio module loads only then.
SoundEffect {
}
