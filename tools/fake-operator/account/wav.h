#pragma once

#include <QByteArray>
#include <QVector>

class Rng;

// Audio the demo account plays: real PCM WAV files (8 kHz, 16-bit, mono)
// synthesised from the seed, so players and file savers get genuine audio.
namespace wav {

// A voice-like message: syllables of moving pitch with pauses between words.
QByteArray voiceMessage(Rng &rng, int seconds);
// A short looping tune for music on hold.
QByteArray holdMusic(Rng &rng, int seconds);

// The RIFF/WAVE container around 16-bit mono samples.
QByteArray wrapPcm(const QVector<qint16> &samples, int sampleRate);

constexpr int kSampleRate = 8000;

} // namespace wav
