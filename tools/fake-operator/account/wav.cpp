/*
 * Synthesises mono 16-bit audio and wraps it in a WAV byte image. voiceMessage builds vowel-like
 * syllables grouped into words separated by silence. holdMusic steps through an eight-note table,
 * playing a decaying tone over a bass note. Both take their randomness from the caller's Rng,
 * passed by reference, and hand their samples to wrapPcm. wrapPcm writes the 44-byte RIFF header
 * and then the samples in little-endian order.
 */
#include "wav.h"

#include "core/rng.h"

#include <QVector>
#include <QtEndian>

#include <cmath>

namespace wav {

namespace {

constexpr double kPi = 3.14159265358979323846;

void appendLe32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void appendLe16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

qint16 clampSample(double value)
{
    // Clamps to ±32767 so the result is symmetric and fits a qint16; the cast truncates toward
    // zero.
    return static_cast<qint16>(std::max(-32767.0, std::min(32767.0, value)));
}

} // namespace

QByteArray wrapPcm(const QVector<qint16> &samples, int sampleRate)
{
    const quint32 dataSize = static_cast<quint32>(samples.size()) * 2;
    QByteArray out;
    out.reserve(static_cast<int>(44 + dataSize));
    out.append("RIFF", 4);
    // The RIFF size counts everything after its own field: the 44-byte header less 8, plus the
    // data, hence 36 + dataSize.
    appendLe32(out, 36 + dataSize);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    appendLe32(out, 16);                               // PCM header size
    appendLe16(out, 1);                                // PCM
    appendLe16(out, 1);                                // mono
    appendLe32(out, static_cast<quint32>(sampleRate));
    // The byte rate is two bytes per sample for mono 16-bit.
    appendLe32(out, static_cast<quint32>(sampleRate) * 2);
    appendLe16(out, 2);                                // block align
    appendLe16(out, 16);                               // bits per sample
    out.append("data", 4);
    appendLe32(out, dataSize);
    for (qint16 sample : samples)
        appendLe16(out, static_cast<quint16>(sample));
    return out;
}

QByteArray voiceMessage(Rng &rng, int seconds)
{
    // Every loop below also checks the sample count, so the output is exactly this many samples
    // even if it ends mid-syllable.
    const int total = seconds * kSampleRate;
    QVector<qint16> samples;
    samples.reserve(total);
    const double basePitch = 95.0 + rng.below(120);  // a low or a high voice
    double phase = 0.0;
    while (samples.size() < total) {
        // A word: two to five syllables, then a pause.
        const int syllables = rng.between(2, 5);
        for (int s = 0; s < syllables && samples.size() < total; ++s) {
            // Multiplying before dividing keeps precision: at 16000 samples per second, 12
            // hundredths give 1920 samples.
            const int length = kSampleRate * rng.between(12, 25) / 100;
            const double startPitch = basePitch * (0.85 + rng.below(30) / 100.0);
            const double endPitch = basePitch * (0.85 + rng.below(30) / 100.0);
            const double formant = 500.0 + rng.below(1500);
            for (int i = 0; i < length && samples.size() < total; ++i) {
                const double t = static_cast<double>(i) / length;
                const double pitch = startPitch + (endPitch - startPitch) * t;
                // The phase carries across syllables, so the waveform has no jump where the pitch
                // changes.
                phase += 2.0 * kPi * pitch / kSampleRate;
                // The half-sine envelope starts and ends each syllable at zero, so meeting the
                // silent pauses does not click.
                const double envelope = std::sin(kPi * t);
                // A few harmonics with one of them lifted: enough to sound like a vowel.
                double value = 0.0;
                for (int h = 1; h <= 6; ++h) {
                    // Harmonic h has weight 1/h, plus 0.8 when it lies within one pitch of the
                    // formant. With pitch 200 and formant 610, the third harmonic (600) is lifted.
                    const double weight = 1.0 / h + (std::abs(h * pitch - formant) < pitch ? 0.8 : 0.0);
                    value += weight * std::sin(h * phase);
                }
                samples.append(clampSample(envelope * value * 4200.0));
            }
        }
        const int pause = kSampleRate * rng.between(8, 35) / 100;
        for (int i = 0; i < pause && samples.size() < total; ++i)
            samples.append(0);
    }
    return wrapPcm(samples, kSampleRate);
}

QByteArray holdMusic(Rng &rng, int seconds)
{
    static const double scale[] = {261.63, 293.66, 329.63, 349.23, 392.00, 440.00, 493.88, 523.25};
    const int total = seconds * kSampleRate;
    QVector<qint16> samples;
    samples.reserve(total);
    // One note length is drawn for the whole clip.
    const int noteLength = kSampleRate * rng.between(25, 40) / 100;
    int degree = rng.below(8);
    while (samples.size() < total) {
        // The degree walks up or down by a drawn step and is clamped to the table's eight entries,
        // 0 to 7.
        degree = std::max(0, std::min(7, degree + rng.between(-2, 2)));
        const double frequency = scale[degree];
        // The bass sits five table steps away, wrapping, at half its frequency: degree 4 uses
        // entry 1, halved.
        const double bass = scale[(degree + 5) % 8] / 2.0;
        for (int i = 0; i < noteLength && samples.size() < total; ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            // t restarts at each note, and the envelope decays to e^-3, about 5%, by the note's
            // end.
            const double envelope = std::exp(-3.0 * static_cast<double>(i) / noteLength);
            const double value = envelope * (std::sin(2 * kPi * frequency * t) + 0.3 * std::sin(4 * kPi * frequency * t))
                + 0.35 * std::sin(2 * kPi * bass * t);
            samples.append(clampSample(value * 6000.0));
        }
    }
    return wrapPcm(samples, kSampleRate);
}

} // namespace wav
