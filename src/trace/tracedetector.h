#pragma once

#include "trace/tracecode.h"

#include <QList>
#include <array>
#include <vector>

// Reads the slots' bits out of a copy's frames, given the key's cells. Each frame, shrunk to a
// small grey picture, is correlated with the pattern; the correlations are summed per half-slot by
// the frames' times, and a slot's value is its first half less its second. The slot's phase and
// how much of the picture's edges may have been cut off are unknown: each is chosen by where the
// values carry the most energy, which no codeword takes part in. Nothing here needs the original.
class TraceDetector
{
public:
    static constexpr int Width = 128;
    static constexpr int Height = 72;
    static constexpr int PhaseSteps = 20;
    // Shares of the picture cut from every edge (and scaled back) that the pattern is looked for at.
    static constexpr std::array<double, 5> Crops { 0.0, 0.01, 0.02, 0.03, 0.045 };

    explicit TraceDetector(const std::vector<qint8>& cells);

    // One frame's luma at Width x Height, in levels of 255, row by row; seconds: its time.
    void addFrame(double seconds, const float* luma);
    int frames() const { return int(m_times.size()); }

    // The slots' bits folded onto the codeword's positions: for position j, +1 or -1 as the slots
    // that fall on it read, 0 where none was read. Slot i of the reading falls on position i mod
    // CodewordBits; the copy's own slot numbers are a rotation of that.
    struct Reading
    {
        std::vector<int> bits; // CodewordBits values
        int slots = 0; // how many positions were read
        double phase = 0.0; // seconds
        double crop = 0.0;
    };
    Reading read() const;

    // A Width x Height picture less the mean of the 5 x 5 points around each of its points.
    static std::vector<float> highPass(const float* luma);

private:
    std::vector<std::vector<float>> m_references; // per crop, high-passed
    std::vector<double> m_energies;
    std::vector<double> m_times;
    std::vector<std::array<float, Crops.size()>> m_correlations;
};

// Which recipient's codeword a reading matches, and how likely a copy without the mark would
// match as well.
struct TraceMatch
{
    int recipient = -1; // index into the codewords; -1 when none is named
    int best = -1; // the codeword that agreed most, named or not
    int agree = 0;
    int slots = 0;
    double chance = 1.0; // that a copy without this mark would agree as much, over all tried

    static constexpr double Threshold = 1e-6;
    bool named() const { return recipient >= 0; }

    // Every codeword at every rotation; the chance counts the distinct codewords times the
    // rotations tried. Named only when the chance is below Threshold.
    static TraceMatch match(const TraceDetector::Reading& reading, const QList<TraceCodeword>& codewords);
    // P(X >= agree) for X binomial(slots, 1/2).
    static double binomialTail(int agree, int slots);
};
