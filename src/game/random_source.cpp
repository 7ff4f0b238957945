/*
 * Creates the shared generator on first use and separate generators from a fixed seed.
 * seedSystem() only stores a number, which system() reads once.
 */
#include "random_source.h"

#include <array>
#include <optional>

namespace {
std::optional<quint64> &systemSeed()
{
    static std::optional<quint64> seed;
    return seed;
}
} // namespace

void RandomSource::seedSystem(quint64 seed) { systemSeed() = seed; }

std::shared_ptr<RandomSource> RandomSource::system()
{
    // Initialised by the first call alone; a seed stored later has no effect.
    static const std::shared_ptr<RandomSource> source = [] {
        if (systemSeed())
            return seeded(*systemSeed());
        // The whole state from the system's entropy, not one 32-bit word.
        std::random_device device;
        std::array<std::random_device::result_type, 8> words;
        for (auto &w : words)
            w = device();
        std::seed_seq seed(words.begin(), words.end());
        return std::shared_ptr<RandomSource>(new RandomSource(seed));
    }();
    return source;
}

std::shared_ptr<RandomSource> RandomSource::seeded(quint64 seed)
{
    // seed_seq keeps 32 bits per entry, so the seed is split: 0x100000002 becomes 2 and 1.
    std::seed_seq sequence{quint32(seed), quint32(seed >> 32)};
    return std::shared_ptr<RandomSource>(new RandomSource(sequence));
}
