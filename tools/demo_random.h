#pragma once

#include <QtGlobal>

#include <span>

namespace palvik::tools {

// SplitMix64: the same numbers for a seed on every platform and standard library, so a demo
// register is reproducible (std distributions are not).
class Rng {
public:
    explicit Rng(quint64 seed) : m_state(seed) {}

    quint64 next() {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1; 0 for n <= 0.
    int below(qsizetype n) { return n <= 0 ? 0 : static_cast<int>(next() % quint64(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool percent(int p) { return below(100) < p; }
    template <class T> const T& pick(std::span<const T> items) {
        return items[below(items.size())];
    }

private:
    quint64 m_state;
};

} // namespace palvik::tools
