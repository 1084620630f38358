// Traced copies assembled from two encodes against one plain copy: the wall time of a batch of
// recipients' copies over that of one copy, the time each further copy adds, what every copy holds
// (a clean decode across the joins, strictly increasing times, the input's frame count, sound in
// step), every copy's SSIM against the source beside a copy encoded on its own, whether every copy
// is named as its recipient among 1,000, as it is and (the first, middle and last) after a leaker's
// re-encodes, and memory and time per copy as the recipients grow from 100 to 1,000. Prints
// figures; asserts nothing.
//
// bench_assemble [HEIGHT [SECONDS [COPIES]]] (default 1080 60 100): the source is 16:9 at 25 fps
// with sound.
#include "engine/batchengine.h"
#include "engine/recipients.h"
#include "platform/residentmemory.h"
#include "trace/traceidentify.h"

#include "benchtools.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

// Every figure goes through this one stream; Qt::endl flushes after each line, so each result
// shows while the later, longer stages still run.
QTextStream out(stdout);
using benchtools::ffmpeg;
using benchtools::Run;
using benchtools::run;

// What one stamp() run yields. outputs, rowSeconds and the ok count follow the row order, so for a
// traced batch outputs.at(k) is recipient k's copy, which main relies on when it checks the name
// read back.
struct Batch
{
    double seconds = 0;
    // Largest resident size the 50 ms sampler saw; a peak shorter than one sampling interval can
    // go unseen.
    qint64 peakResident = 0;
    QStringList outputs;
    QList<double> rowSeconds; // from the start to each copy's end
    // Rows whose status equals BatchEngine::statusOk(), out of outputs.size().
    int ok = 0;
};

// One batch of the clip's copies (recipients: none for a plain copy) as lumetta-cli runs it.
Batch stamp(const QString& clip, const QString& dest, const Recipients* recipients, bool trace, bool assemble,
            const QString& key)
{
    // Creates dest and any missing parents before the engine writes there.
    QDir().mkpath(dest);
    BatchEngine engine;
    engine.setProgramFolder(QCoreApplication::applicationDirPath());
    // main passes true for the batches built from two encodes and false only for the copy encoded
    // on its own, which is the SSIM reference.
    engine.setAssemble(assemble);
    WatermarkSettings s;
    s.text = QStringLiteral("Screener");
    s.formatText = QStringLiteral("MP4");
    s.destination = dest;
    s.traceMark = trace;
    s.traceKeyFile = key;
    // The lambda holds its own copy of s, so every call returns the same settings.
    engine.setSettingsProvider([s] { return s; });
    QList<int> ids;
    if (recipients) {
        engine.setRecipients(*recipients);
        // One row per recipient index, 0 to count-1, so ids.at(k) is recipient k's row.
        for (int r = 0; r < recipients->count(); ++r)
            ids << engine.appendRow(clip, r);
    } else {
        // The plain batch: a single row with no recipient.
        ids << engine.appendRow(clip);
    }
    Batch batch;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout,
                     [&batch] { batch.peakResident = std::max(batch.peakResident, platform::residentBytes()); });
    // The timer fires only while an event loop runs; QSignalSpy::wait below runs one, so sampling
    // covers the whole batch.
    sampler.start(50);
    QSignalSpy finished(&engine, &BatchEngine::batchFinished);
    QElapsedTimer clock;
    clock.start();
    engine.start();
    // Runs the event loop for up to 24 hours, returning once batchFinished is emitted; the engine
    // and the sampler both progress during this wait.
    finished.wait(24 * 3600 * 1000);
    // Nanoseconds to seconds, for the whole batch including setup the engine does after start().
    batch.seconds = clock.nsecsElapsed() / 1e9;
    for (const int id : ids) {
        batch.outputs << engine.rowOutput(id);
        batch.rowSeconds << engine.rowSeconds(id);
        batch.ok += engine.rowStatus(id) == BatchEngine::statusOk() ? 1 : 0;
    }
    return batch;
}

Recipients someRecipients(int count)
{
    QString csv = QStringLiteral("email\n");
    for (int r = 0; r < count; ++r)
        csv += QStringLiteral("r%1@example.org\n").arg(r);
    QString error;
    return *Recipients::parse(csv.toUtf8(), QStringLiteral("r.csv"), &error);
}

// A packet-level summary of one file: the video packet count, whether video decode times strictly
// rise, the earliest video time, the latest video end, the first audio time and the latest audio
// end.
struct Holds
{
    int pictures = 0;
    bool increasing = true;
    double pictureEnd = 0;
    double soundEnd = 0;
    double soundStart = 0;
    double pictureStart = 0;
};

// Packet times of a copy, without decoding it.
Holds holds(const QString& video)
{
    // One CSV line per packet with codec_type, pts_time, dts_time and duration_time, without a
    // header (p=0); the "file:" prefix keeps a path with a colon from being read as a protocol.
    const Run r = run(QStringLiteral("ffprobe"),
                      { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                        QStringLiteral("packet=codec_type,pts_time,dts_time,duration_time"), QStringLiteral("-of"),
                        QStringLiteral("csv=p=0"), QStringLiteral("file:") + video });
    Holds h;
    // Below any real decode time, so the first video packet never marks the file as
    // non-increasing.
    double lastDts = -1e18;
    bool firstSound = true;
    bool firstPicture = true;
    for (const QByteArray& line : r.out.split('\n')) {
        const QList<QByteArray> f = line.split(',');
        // Skips the empty line after the last newline and any line with fewer than four fields.
        if (f.size() < 4)
            continue;
        const double pts = f.at(1).toDouble();
        const double dts = f.at(2).toDouble();
        const double end = pts + f.at(3).toDouble();
        if (f.at(0) == "video") {
            ++h.pictures;
            // An equal decode time counts as a fault too: two packets at 1.20 s make increasing
            // false.
            if (dts <= lastDts)
                h.increasing = false;
            lastDts = dts;
            h.pictureEnd = std::max(h.pictureEnd, end);
            // Presentation times can arrive out of order when frames are reordered, so the start
            // is the minimum over all video packets, not the first one's time.
            h.pictureStart = firstPicture ? pts : std::min(h.pictureStart, pts);
            firstPicture = false;
        } else if (f.at(0) == "audio") {
            h.soundEnd = std::max(h.soundEnd, end);
            // The sound's start is the first audio packet's time only, unlike the picture's
            // minimum.
            if (firstSound)
                h.soundStart = pts;
            firstSound = false;
        }
    }
    return h;
}

// SSIM of each of a video's frames against the source's, in order.
QList<double> ssimPerFrame(const QString& video, const QString& source, const QString& statsFile)
{
    // The ssim filter compares the video (first input) against the source frame by frame and
    // writes one stats line per frame; the null muxer throws the pictures away.
    ffmpeg({ QStringLiteral("-i"), QStringLiteral("file:") + video, QStringLiteral("-i"),
             QStringLiteral("file:") + source, QStringLiteral("-lavfi"),
             QStringLiteral("[0:v][1:v]ssim=stats_file=") + statsFile, QStringLiteral("-f"), QStringLiteral("null"),
             QStringLiteral("-") });
    QList<double> values;
    QFile stats(statsFile);
    // If ffmpeg wrote no stats, the list stays empty and mean() later returns -1.
    if (!stats.open(QIODevice::ReadOnly))
        return values;
    for (const QByteArray& line : stats.readAll().split('\n')) {
        // The number after "All:" up to the next space: "All:0.991234 (20.5)" gives 0.991234.
        const qsizetype at = line.indexOf("All:");
        if (at >= 0)
            values << line.mid(at + 4).split(' ').value(0).toDouble();
    }
    return values;
}

// Returns -1 for an empty list, below any SSIM, so a copy without values pulls the lowest figure
// down instead of hiding.
double mean(const QList<double>& values)
{
    double sum = 0;
    for (const double v : values)
        sum += v;
    return values.isEmpty() ? -1.0 : sum / double(values.size());
}

struct Decoded
{
    bool clean = false; // no error from the decoder, start to end
    QList<QByteArray> pictures; // each picture's checksum, in order
};

// Every stream decoded, and the pictures' checksums.
Decoded decode(const QString& video)
{
    // The framemd5 muxer prints one line per decoded frame: stream, dts, pts, duration, size and
    // hash; "0:a?" adds the sound only when the file has some.
    const Run r = ffmpeg({ QStringLiteral("-i"), QStringLiteral("file:") + video, QStringLiteral("-map"),
                           QStringLiteral("0:v"), QStringLiteral("-map"), QStringLiteral("0:a?"), QStringLiteral("-f"),
                           QStringLiteral("framemd5"), QStringLiteral("pipe:1") });
    Decoded d;
    // Clean means exit code 0 and nothing but whitespace on standard error.
    d.clean = r.exitCode == 0 && r.err.trimmed().isEmpty();
    for (const QByteArray& line : r.out.split('\n')) {
        // Stream 0 is the picture because 0:v is mapped first; header lines start with '#' and are
        // skipped. Field 5 is the frame's hash.
        if (line.startsWith("0,"))
            d.pictures << line.split(',').value(5).trimmed();
    }
    return d;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Each argument falls back to its default when missing; a non-numeric one becomes 0 through
    // toInt.
    const int height = args.value(1, QStringLiteral("1080")).toInt();
    const int seconds = args.value(2, QStringLiteral("60")).toInt();
    const int copies = args.value(3, QStringLiteral("100")).toInt();
    // 16:9 width rounded to the nearest even number, as yuv420p needs: 1080 gives 1920 and 720
    // gives 1280, while 100 gives 177, then (177+1)/2*2 = 178.
    const int width = (height * 16 / 9 + 1) / 2 * 2;
    // Every file below lives under this folder, which is removed with it when main returns.
    QTemporaryDir dir;
    const QString key = dir.filePath(QStringLiteral("trace.key"));
    // These bytes go both to the key file the engine reads and to keyBytes used for reading marks
    // back, so writing and reading share one key.
    const QByteArray keyHex = "00112233445566778899aabbccddeeff0f1e2d3c4b5a69788796a5b4c3d2e1f0";
    QFile keyFile(key);
    keyFile.open(QIODevice::WriteOnly);
    keyFile.write(keyHex + '\n');
    keyFile.close();

    const QString clip = dir.filePath(QStringLiteral("source.mkv"));
    out << "Source: " << width << "x" << height << ", " << seconds << " s at 25 fps with sound (testsrc2)" << Qt::endl;
    // Lossless H.264 (qp 0) plus a 440 Hz AAC tone, so SSIM losses measured later come from the
    // copies' encodes rather than from the source.
    ffmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
             QStringLiteral("testsrc2=size=%1x%2:rate=25:duration=%3").arg(width).arg(height).arg(seconds),
             QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
             QStringLiteral("sine=frequency=440:sample_rate=48000:duration=%1").arg(seconds), QStringLiteral("-c:v"),
             QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"), QStringLiteral("-qp"),
             QStringLiteral("0"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-c:a"),
             QStringLiteral("aac"), clip });

    // The reference: no recipients, no trace mark, one copy in MP4.
    const Batch plain = stamp(clip, dir.filePath(QStringLiteral("plain")), nullptr, false, true, key);
    out << "One plain copy (MP4): " << QString::number(plain.seconds, 'f', 1) << " s" << Qt::endl;
    const Recipients recipients = someRecipients(copies);
    const Batch traced = stamp(clip, dir.filePath(QStringLiteral("traced")), &recipients, true, true, key);
    // A copy's row ends as soon as it is assembled and checked: the first after the two encodes.
    const double firstEnd = *std::min_element(traced.rowSeconds.cbegin(), traced.rowSeconds.cend());
    // The per-copy increment is (lastEnd - firstEnd) spread over copies - 1 further copies: first
    // at 40 s and last at 60 s over 100 copies gives 20/99 = 0.20 s; std::max(1, ...) keeps a
    // single copy from dividing by zero.
    const double lastEnd = *std::max_element(traced.rowSeconds.cbegin(), traced.rowSeconds.cend());
    out << copies << " traced copies, assembled: " << QString::number(traced.seconds, 'f', 1) << " s, " << traced.ok
        << " OK; " << QString::number(traced.seconds / plain.seconds, 'f', 2) << "x one plain copy (target <= 3x); "
        << "the two encodes and the first copy " << QString::number(firstEnd, 'f', 1) << " s, then "
        << QString::number((lastEnd - firstEnd) / std::max(1, copies - 1), 'f', 2)
        << " s per further copy; peak resident " << traced.peakResident / (1024 * 1024) << " MiB" << Qt::endl;

    // Every copy: packet times and frame count (no decode); a decode across the joins for a few.
    const Holds source = holds(clip);
    // value(0) gives an empty path when the plain batch has no output, and holds() then counts
    // nothing.
    const Holds plainHolds = holds(plain.outputs.value(0));
    int countRight = 0;
    int sameAsPlain = 0;
    int increasing = 0;
    int inStep = 0;
    for (const QString& copy : traced.outputs) {
        const Holds h = holds(copy);
        countRight += h.pictures == source.pictures ? 1 : 0;
        sameAsPlain += h.pictures == plainHolds.pictures ? 1 : 0;
        increasing += h.increasing ? 1 : 0;
        // The sound-minus-picture offsets at start and end must each match the source's within
        // 0.04 s, one frame at 25 fps: a source at 0/0 and a copy with sound from 0.02 s still
        // counts as in step.
        inStep += std::fabs((h.soundStart - h.pictureStart) - (source.soundStart - source.pictureStart)) <= 0.04
                && std::fabs((h.soundEnd - h.pictureEnd) - (source.soundEnd - source.pictureEnd)) <= 0.04
            ? 1
            : 0;
    }
    out << "Of " << traced.outputs.size() << " copies: " << countRight << " hold the input's " << source.pictures
        << " frames (the plain copy holds " << plainHolds.pictures << "), " << increasing
        << " have strictly increasing times, " << inStep
        << " have their sound within one frame of the picture at both ends, " << sameAsPlain
        << " hold as many frames as the plain copy" << Qt::endl;
    // Every copy decoded whole: a clean decode across the joins, and its pictures. At each frame the
    // copies may hold only two pictures, the two variants'; their SSIM is measured once, which gives
    // every copy's SSIM over all its frames.
    QList<Decoded> decoded;
    // All copies' checksums stay in memory at once for the frame-by-frame comparison that follows.
    int clean = 0;
    for (const QString& copy : traced.outputs) {
        decoded << decode(copy);
        clean += decoded.last().clean ? 1 : 0;
    }
    out << "Decoded start to end, every stream, without an error message: " << clean << " of "
        << traced.outputs.size() << Qt::endl;
    int framesWithMore = 0;
    // Frames are counted by the first copy's length; a shorter copy contributes an empty entry
    // through value(f), which counts as one more picture.
    for (qsizetype f = 0; f < decoded.value(0).pictures.size(); ++f) {
        QSet<QByteArray> seen;
        for (const Decoded& d : decoded)
            seen.insert(d.pictures.value(f));
        framesWithMore += seen.size() > 2 ? 1 : 0;
    }
    // Keyed by frame index and checksum, so a picture met again at the same frame in another copy
    // reuses one SSIM measurement.
    QHash<QByteArray, double> frameSsim; // "frame:checksum" -> SSIM
    const auto frameKey = [](qsizetype f, const QByteArray& sum) -> QByteArray { return QByteArray::number(f) + ':' + sum; };
    int ssimRuns = 0;
    // Each round measures the copy with the most frames whose SSIM is still unknown; the loop ends
    // when no copy has any unknown frame or a measurement's frame count disagrees.
    for (;;) {
        qsizetype best = -1;
        int most = 0;
        for (qsizetype k = 0; k < decoded.size(); ++k) {
            int unknown = 0;
            for (qsizetype f = 0; f < decoded.at(k).pictures.size(); ++f)
                unknown += frameSsim.contains(frameKey(f, decoded.at(k).pictures.at(f))) ? 0 : 1;
            // Strictly greater, so ties keep the lower index, and since most starts at 0 a copy
            // with nothing unknown is never chosen.
            if (unknown > most) {
                most = unknown;
                best = k;
            }
        }
        if (best < 0)
            break;
        const QList<double> values
            = ssimPerFrame(traced.outputs.at(best), clip, dir.filePath(QStringLiteral("ssim.log")));
        ++ssimRuns;
        // With counts that differ, values could not be paired with checksums frame by frame, so
        // measuring stops and the frames left unknown count -1 below.
        if (values.size() != decoded.at(best).pictures.size()) {
            out << "SSIM gave " << values.size() << " frames for " << decoded.at(best).pictures.size() << Qt::endl;
            break;
        }
        for (qsizetype f = 0; f < values.size(); ++f)
            frameSsim.insert(frameKey(f, decoded.at(best).pictures.at(f)), values.at(f));
    }
    // Starting at 1 and 0 lets the first mean set both; a frame without a measurement enters as -1
    // and lowers that copy's mean.
    double lowest = 1.0;
    double highest = 0.0;
    for (const Decoded& d : decoded) {
        QList<double> values;
        for (qsizetype f = 0; f < d.pictures.size(); ++f)
            values << frameSsim.value(frameKey(f, d.pictures.at(f)), -1.0);
        lowest = std::min(lowest, mean(values));
        highest = std::max(highest, mean(values));
    }
    const Recipients one = someRecipients(1);
    // One recipient, traced, not assembled: a copy from an encode of its own, the reference for
    // the SSIM difference.
    const Batch alone = stamp(clip, dir.filePath(QStringLiteral("alone")), &one, true, false, key);
    const double ssimAlone = mean(ssimPerFrame(alone.outputs.value(0), clip, dir.filePath(QStringLiteral("ssim.log"))));
    out << "Frames where the copies hold more than two pictures: " << framesWithMore << Qt::endl
        << "SSIM against the source, every copy (from " << ssimRuns << " measured copies): "
        << QString::number(lowest, 'f', 5) << " to " << QString::number(highest, 'f', 5) << "; encoded alone "
        << QString::number(ssimAlone, 'f', 5) << " (largest difference "
        << QString::number(ssimAlone - lowest, 'f', 5) << ", target <= 0.002); the copy alone took "
        << QString::number(alone.seconds, 'f', 1) << " s" << Qt::endl;

    // Every copy named among 1,000 recipients, as it is and after a leaker's re-encodes.
    QStringList firsts;
    // The same addresses as someRecipients, so index k here is copy k's recipient for any count up
    // to 1,000.
    for (int r = 0; r < 1000; ++r)
        firsts << QStringLiteral("r%1@example.org").arg(r);
    const QByteArray keyBytes = QByteArray::fromHex(keyHex);
    // Returns 1 when the mark names the given recipient, -1 when it names another and 0 when it
    // names none; with seconds set it times read and match together.
    const auto named = [&](const QString& video, int recipient, double* seconds) {
        QElapsedTimer clock;
        clock.start();
        TraceIdentify::Result result = TraceIdentify::read(video, keyBytes);
        TraceIdentify::match(&result, keyBytes, firsts);
        if (seconds)
            *seconds = clock.elapsed() / 1000.0;
        return result.match.named() ? (result.match.recipient == recipient ? 1 : -1) : 0;
    };
    int right = 0;
    int wrong = 0;
    double reading = 0;
    for (int k = 0; k < traced.outputs.size(); ++k) {
        double took = 0;
        const int answer = named(traced.outputs.at(k), k, &took);
        right += answer > 0 ? 1 : 0;
        wrong += answer < 0 ? 1 : 0;
        reading += took;
    }
    // First, middle and last copy: for 100 copies, 0, 50 and 99.
    const QList<int> sample = { 0, int(traced.outputs.size()) / 2, int(traced.outputs.size()) - 1 };
    out << "Named as their own recipient among 1,000: " << right << " of " << traced.outputs.size() << ", " << wrong
        << " as another (" << QString::number(reading / std::max<qsizetype>(1, traced.outputs.size()), 'f', 1)
        << " s a copy)" << Qt::endl
        << Qt::endl
        << "| Re-encode (from 7.3 s to at most the end) | Named right, of " << sample.size()
        << " copies | Named wrong |" << Qt::endl
        << "|---|---|---|" << Qt::endl;
    // Each re-encode benchtools lists for a leaker, at the source's size and 25 fps.
    for (const benchtools::Reencode& how : benchtools::leakerReencodes(width, height, 25)) {
        int good = 0;
        int bad = 0;
        for (const int k : sample) {
            const QString excerpt = dir.filePath(QStringLiteral("excerpt.") + how.extension);
            // A copy whose excerpt fails is skipped, so a row's right and wrong can add up to less
            // than three.
            if (!benchtools::makeExcerpt(traced.outputs.value(k), 7.3, how, excerpt))
                continue;
            const int answer = named(excerpt, k, nullptr);
            good += answer > 0 ? 1 : 0;
            bad += answer < 0 ? 1 : 0;
        }
        out << "| " << how.name << " | " << good << " | " << bad << " |" << Qt::endl;
    }
    out << Qt::endl;

    // Scale: a short small clip, 100 then 1,000 recipients.
    const QString shortClip = dir.filePath(QStringLiteral("short.mkv"));
    // No sound and ffmpeg's default encoder for .mkv; only the count of copies changes between the
    // two runs.
    ffmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
             QStringLiteral("testsrc2=size=320x180:rate=25:duration=2"), QStringLiteral("-pix_fmt"),
             QStringLiteral("yuv420p"), shortClip });
    for (const int n : { 100, 1000 }) {
        const Recipients many = someRecipients(n);
        const QString dest = dir.filePath(QStringLiteral("many%1").arg(n));
        const Batch b = stamp(shortClip, dest, &many, true, true, key);
        // Milliseconds per copy: 12 s for 100 copies gives 120.0.
        out << n << " copies of a 2 s 320x180 clip: " << b.ok << " OK, " << QString::number(b.seconds, 'f', 1) << " s, "
            << QString::number(1000.0 * b.seconds / n, 'f', 1) << " ms per copy, peak resident "
            << b.peakResident / (1024 * 1024) << " MiB" << Qt::endl;
        // Deletes each run's copies at once, so 1,000 files do not stay on disk until the folder
        // goes.
        QDir(dest).removeRecursively();
    }
    return 0;
}
