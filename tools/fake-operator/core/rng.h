#pragma once

#include <QString>
#include <QStringList>

#include <random>

// Deterministic draws for the demo account: the same seed gives the same
// account on every machine, because mt19937's output sequence is fixed by the
// standard (distributions are not, so none is used).
class Rng
{
public:
    explicit Rng(quint32 seed) : m_engine(seed) {}

    quint32 next() { return static_cast<quint32>(m_engine()); }
    // Uniform in [0, n); n > 0.
    int below(int n) { return static_cast<int>(next() % static_cast<quint32>(n)); }
    // Uniform in [low, high].
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }
    const QString &pick(const QStringList &list) { return list.at(below(list.size())); }
    QString digits(int count)
    {
        QString text;
        text.reserve(count);
        for (int i = 0; i < count; ++i)
            text.append(QChar('0' + below(10)));
        return text;
    }

private:
    std::mt19937 m_engine;
};
