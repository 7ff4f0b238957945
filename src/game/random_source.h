#pragma once

#include <QList>

#include <algorithm>
#include <memory>
#include <random>

// The source of every shuffle of the training and the puzzle. The program
// uses system(): one generator per process, seeded from std::random_device,
// so every opening gives a new order. Tests pass seeded(n) to get a
// repeatable order.
class RandomSource
{
public:
    static std::shared_ptr<RandomSource> system();
    static std::shared_ptr<RandomSource> seeded(quint64 seed);
    // Makes system() repeatable for this process: for pictures that are
    // compared run against run. Only before system()'s first use.
    static void seedSystem(quint64 seed);

    // A uniformly random permutation, in place.
    template<typename T>
    void shuffle(QList<T> &list)
    {
        std::shuffle(list.begin(), list.end(), m_engine);
    }

    // A uniformly random index below `size` (which is at least 1).
    int index(int size) { return std::uniform_int_distribution<int>(0, size - 1)(m_engine); }

private:
    explicit RandomSource(std::seed_seq &seed) : m_engine(seed) { }
    std::mt19937_64 m_engine;
};
