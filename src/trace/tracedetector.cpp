/*
 * Detects the mark without the original: the constructor prepares one high-passed reference of the
 * key's cells per crop share, and addFrame correlates each high-passed frame with all of them,
 * storing the normalized scores with the frame's time. read later bins those scores into
 * half-slots for every crop and phase, keeps the candidate whose slot values carry the most
 * energy, and folds its slots onto codeword positions. match compares the folded bits with every
 * codeword at every rotation and turns the best agreement into a false-match chance with a
 * binomial tail scaled by the hypotheses tried.
 */
#include "tracedetector.h"

#include <QSet>
#include <algorithm>
#include <cmath>

namespace {

constexpr int W = TraceDetector::Width;
constexpr int H = TraceDetector::Height;

// The cells as the embedding scales them up (bilinear, cell centres at (i + 0.5) / count), read
// where a picture cut by crop on every edge and scaled back shows them.
std::vector<float> reference(const std::vector<qint8>& cells, double crop)
{
    std::vector<float> out(size_t(W * H));
    // Indices outside the grid repeat the nearest edge cell.
    const auto cell = [&](int x, int y) {
        x = std::clamp(x, 0, TraceMark::Columns - 1);
        y = std::clamp(y, 0, TraceMark::Rows - 1);
        return float(cells[size_t(y * TraceMark::Columns + x)]);
    };
    for (int y = 0; y < H; ++y) {
        // Maps a pixel centre into the uncropped picture, then to cell coordinates. With crop 0
        // and y = 0: 0.5 / 72 * 27 - 0.5 = -0.3125, so y0 = -1, fy = 0.6875, and both rows clamp
        // to cell row 0.
        const double v = (crop + (y + 0.5) / H * (1.0 - 2.0 * crop)) * TraceMark::Rows - 0.5;
        const int y0 = int(std::floor(v));
        const float fy = float(v - y0);
        for (int x = 0; x < W; ++x) {
            const double u = (crop + (x + 0.5) / W * (1.0 - 2.0 * crop)) * TraceMark::Columns - 0.5;
            const int x0 = int(std::floor(u));
            const float fx = float(u - x0);
            out[size_t(y * W + x)] = (1 - fy) * ((1 - fx) * cell(x0, y0) + fx * cell(x0 + 1, y0))
                + fy * ((1 - fx) * cell(x0, y0 + 1) + fx * cell(x0 + 1, y0 + 1));
        }
    }
    // The reference passes through the same high pass as each frame, so both sides of the
    // correlation are filtered alike.
    return TraceDetector::highPass(out.data());
}

} // namespace

std::vector<float> TraceDetector::highPass(const float* luma)
{
    // Less the mean of the 5 x 5 around each point (clamped at the edges): the picture's own
    // broad shapes go, the pattern's cells stay.
    std::vector<float> rows(size_t(W * H));
    // The 5 x 5 box sum runs in two passes, five across then five down, each clamping at the
    // border, so at x = 0 the first sample counts three times.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float sum = 0;
            for (int d = -2; d <= 2; ++d)
                sum += luma[y * W + std::clamp(x + d, 0, W - 1)];
            rows[size_t(y * W + x)] = sum;
        }
    std::vector<float> out(size_t(W * H));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float sum = 0;
            for (int d = -2; d <= 2; ++d)
                sum += rows[size_t(std::clamp(y + d, 0, H - 1) * W + x)];
            out[size_t(y * W + x)] = luma[y * W + x] - sum / 25.0f;
        }
    return out;
}

TraceDetector::TraceDetector(const std::vector<qint8>& cells)
{
    for (const double crop : Crops) {
        m_references.push_back(reference(cells, crop));
        // Dividing a correlation by this energy makes a frame whose high-passed picture equals the
        // reference scaled by s score s.
        double energy = 0;
        for (const float r : m_references.back())
            energy += double(r) * r;
        m_energies.push_back(energy);
    }
}

void TraceDetector::addFrame(double seconds, const float* luma)
{
    const std::vector<float> picture = highPass(luma);
    std::array<float, Crops.size()> c {};
    for (size_t h = 0; h < Crops.size(); ++h) {
        double sum = 0;
        const std::vector<float>& r = m_references[h];
        for (size_t i = 0; i < picture.size(); ++i)
            sum += double(picture[i]) * r[i];
        c[h] = float(sum / m_energies[h]);
    }
    // read bins by time, so frames need not arrive in order.
    m_times.push_back(seconds);
    m_correlations.push_back(c);
}

TraceDetector::Reading TraceDetector::read() const
{
    Reading best;
    if (m_times.empty())
        return best;
    const double start = *std::min_element(m_times.begin(), m_times.end());
    const double half = TraceSlots::SlotSeconds / 2;
    double bestEnergy = -1;
    for (size_t h = 0; h < Crops.size(); ++h) {
        for (int step = 0; step < PhaseSteps; ++step) {
            const double phase = step * TraceSlots::SlotSeconds / PhaseSteps;
            // Per half-slot from the first one's start: the sum of the correlations and how many
            // frames made it. Half 0 starts at most one half before the first frame.
            const double origin = start + phase - (phase > 0 ? half : 0.0);
            std::vector<double> sums;
            std::vector<int> counts;
            for (size_t f = 0; f < m_times.size(); ++f) {
                // For phases above one half, origin lies after start; the clamp puts those early
                // frames into half 0 instead of dropping them.
                const size_t index = size_t(std::max(0.0, std::floor((m_times[f] - origin) / half)));
                if (index >= sums.size()) {
                    sums.resize(index + 1, 0.0);
                    counts.resize(index + 1, 0);
                }
                sums[index] += m_correlations[f][h];
                ++counts[index];
            }
            std::vector<double> folded(size_t(TraceSlots::CodewordBits), 0.0);
            std::vector<bool> seen(size_t(TraceSlots::CodewordBits), false);
            double energy = 0;
            // Halves pair as (0,1), (2,3) and so on; a pair missing frames in either half is
            // skipped and an unpaired last half ignored. A positive value means the pattern was
            // added in the first half, which signAt gives for bit 1.
            for (size_t index = 0; index + 1 < sums.size(); index += 2) {
                if (counts[index] == 0 || counts[index + 1] == 0)
                    continue;
                const double slot = sums[index] / counts[index] - sums[index + 1] / counts[index + 1];
                energy += slot * slot;
                // Slots 128 apart land on one position and add, so a repeated codeword reinforces
                // itself.
                const size_t position = (index / 2) % size_t(TraceSlots::CodewordBits);
                folded[position] += slot;
                seen[position] = true;
            }
            // Only a strictly larger energy replaces the best, so ties keep the earlier crop and
            // phase, and the -1 start lets the first candidate win even with energy 0.
            if (energy <= bestEnergy)
                continue;
            bestEnergy = energy;
            best.bits.assign(folded.size(), 0);
            best.slots = 0;
            for (size_t j = 0; j < folded.size(); ++j) {
                // A slot whose halves read exactly alike (a still picture) tells nothing.
                if (!seen[j] || folded[j] == 0.0)
                    continue;
                best.bits[j] = folded[j] > 0 ? 1 : -1;
                ++best.slots;
            }
            best.phase = phase;
            best.crop = Crops[h];
        }
    }
    return best;
}

double TraceMatch::binomialTail(int agree, int slots)
{
    if (agree <= 0)
        return 1.0;
    if (agree > slots)
        return 0.0;
    // Sums C(slots, k) / 2^slots through lgamma so large counts do not overflow. Example: agree =
    // slots = 40 gives 2^-40, about 9.1e-13.
    double sum = 0;
    for (int k = agree; k <= slots; ++k)
        sum += std::exp(std::lgamma(slots + 1.0) - std::lgamma(k + 1.0) - std::lgamma(slots - k + 1.0)
                        - slots * std::log(2.0));
    return std::min(1.0, sum);
}

TraceMatch TraceMatch::match(const TraceDetector::Reading& reading, const QList<TraceCodeword>& codewords)
{
    TraceMatch result;
    result.slots = reading.slots;
    if (reading.slots == 0 || codewords.isEmpty())
        return result;
    const int length = TraceSlots::CodewordBits;
    for (qsizetype c = 0; c < codewords.size(); ++c) {
        const TraceCodeword& w = codewords.at(c);
        // Position j is compared with codeword bit (j + rotation) mod 128; unread positions (0)
        // count for nothing. Only a strictly higher count replaces the best, so with no agreement
        // at all best stays -1.
        for (int rotation = 0; rotation < length; ++rotation) {
            int agree = 0;
            for (int j = 0; j < length; ++j) {
                const int bit = reading.bits[size_t(j)];
                if (bit != 0 && (bit > 0) == w.test(size_t((j + rotation) % length)))
                    ++agree;
            }
            if (agree > result.agree) {
                result.agree = agree;
                result.best = int(c);
            }
        }
    }
    // Codewords alike (recipients whose first field is the same) are one hypothesis, not two.
    QSet<QString> distinct;
    for (const TraceCodeword& w : codewords)
        distinct.insert(QString::fromStdString(w.to_string()));
    // With one distinct codeword and 40 of 40 slots agreeing, 9.1e-13 * 128 is about 1.2e-10,
    // below Threshold, so that recipient is named.
    result.chance = std::min(1.0, binomialTail(result.agree, result.slots) * double(distinct.size()) * length);
    if (result.chance < Threshold)
        result.recipient = result.best;
    return result;
}
