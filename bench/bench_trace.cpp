// The hidden trace mark: how much it changes the picture before and after encoding, what it costs
// the encode, whether the right recipient among 1,000 is named from re-encoded excerpts of a copy
// with real motion, how often anybody is named from clips without the mark or read with another
// key, and how long --identify takes. Prints figures; asserts nothing.
//
// bench_trace [HEIGHT] (default 1080): the source's height, 16:9, 70 s at 30 fps.
#include "engine/commandplanner.h"
#include "engine/outputformats.h"
#include "media/mediaprobe.h"
#include "platform/cputime.h"
#include "stamp/stampfilter.h"
#include "trace/tracecode.h"
#include "trace/traceidentify.h"

#include "benchtools.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <cmath>

namespace {

QTextStream out(stdout);
using benchtools::ffmpeg;
using benchtools::Run;
using benchtools::run;

QString lumettaCli()
{
    // Expects lumetta-cli in the benchmark's own folder.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/lumetta-cli");
}

// The same seed always gives the same 32-byte key. Seed 1 gives the recipients' key, and seeds
// from 1000 up give the other keys in part 4.
QByteArray keyOf(quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray key(32, '\0');
    for (char& c : key)
        c = char(random.bounded(256));
    return key;
}

// SSIM of a video against the source, over its whole length ("All" of ffmpeg's ssim filter).
double ssim(const QString& video, const QString& source)
{
    // The ssim filter prints its summary on stderr, and the null output writes no file.
    const Run r = run(QStringLiteral("ffmpeg"),
                      { QStringLiteral("-nostdin"), QStringLiteral("-i"), video, QStringLiteral("-i"), source,
                        QStringLiteral("-lavfi"), QStringLiteral("[0:v][1:v]ssim"), QStringLiteral("-f"),
                        QStringLiteral("null"), QStringLiteral("-") });
    const QRegularExpressionMatch m
        = QRegularExpression(QStringLiteral("All:([0-9.]+)")).match(QString::fromUtf8(r.err));
    // Returns -1 when no "All:" figure is found, for example when ffmpeg failed.
    return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
}

QString copyIn(const QString& folder)
{
    // Returns an empty path unless the folder holds exactly one file.
    const QStringList files = QDir(folder).entryList(QDir::Files);
    return files.size() == 1 ? QDir(folder).filePath(files.first()) : QString();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int height = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1080;
    // Rounds to an even width for yuv420p. With 1080 this gives (1920+1)/2*2 = 1920; with 480 it
    // gives (853+1)/2*2 = 854.
    const int width = (height * 16 / 9 + 1) / 2 * 2;
    QTemporaryDir dir;
    const auto path = [&](const QString& name) { return dir.filePath(name); };
    out << "bench_trace: source " << width << "x" << height << ", 70 s at 30 fps, real motion" << Qt::endl;

    // A moving test picture under an evolving cell world, slowly zoomed: motion everywhere.
    const QString source = path(QStringLiteral("source.mp4"));
    // The cell world is made at a quarter of the size, scaled up and blurred, then averaged with
    // the test picture. Temporal noise and CRF 12 keep the source close to lossless.
    if (ffmpeg({ QStringLiteral("-f"),
                 QStringLiteral("lavfi"),
                 QStringLiteral("-i"),
                 QStringLiteral("testsrc2=s=%1x%2:r=30:d=70").arg(width).arg(height),
                 QStringLiteral("-f"),
                 QStringLiteral("lavfi"),
                 QStringLiteral("-i"),
                 QStringLiteral("life=s=%1x%2:r=30:ratio=0.2:mold=20:life_color=#d0b080:death_color=#203040")
                     .arg(width / 4)
                     .arg(height / 4),
                 QStringLiteral("-filter_complex"),
                 QStringLiteral("[1]scale=%1:%2:flags=bicubic,gblur=sigma=2[l];[0][l]blend=all_mode=average:shortest=1,"
                                "noise=alls=4:allf=t")
                     .arg(width)
                     .arg(height),
                 QStringLiteral("-t"),
                 QStringLiteral("70"),
                 QStringLiteral("-c:v"),
                 QStringLiteral("libx264"),
                 QStringLiteral("-crf"),
                 QStringLiteral("12"),
                 QStringLiteral("-preset"),
                 QStringLiteral("ultrafast"),
                 QStringLiteral("-pix_fmt"),
                 QStringLiteral("yuv420p"),
                 source })
            .exitCode
        != 0) {
        out << "the source could not be made" << Qt::endl;
        return 1;
    }
    const QByteArray key = keyOf(1);
    QFile keyFile(path(QStringLiteral("trace.key")));
    // Hex doubles the 32 bytes to 64 characters, and the newline makes 65; a short write fails the
    // run.
    if (!keyFile.open(QIODevice::WriteOnly) || keyFile.write(key.toHex() + '\n') != 65)
        return 1;
    keyFile.close();
    QStringList firsts;
    QString list = QStringLiteral("email,name\n");
    // Makes 1,000 recipients, person0 to person999. Their addresses also serve as the list that
    // matching checks against.
    for (int i = 0; i < 1000; ++i) {
        firsts << QStringLiteral("person%1@example.com").arg(i);
        list += firsts.last() + QStringLiteral(",Person %1\n").arg(i);
    }
    const int chosen = 617;
    QFile all(path(QStringLiteral("all.csv")));
    QFile one(path(QStringLiteral("one.csv")));
    if (!all.open(QIODevice::WriteOnly) || !one.open(QIODevice::WriteOnly))
        return 1;
    all.write(list.toUtf8());
    // one.csv holds only the chosen recipient, so each encode below makes a single copy.
    one.write(QStringLiteral("email,name\n%1,Person %2\n").arg(firsts.at(chosen)).arg(chosen).toUtf8());
    all.close();
    one.close();

    // 1. Before encoding: the frame the graph gives with the mark against the one without.
    {
        const MediaInfo info = MediaProbe::probe(source);
        const OutputFormat format = OutputFormats::forInput(*OutputFormats::find(QStringLiteral("MP4")), info, source);
        const TraceMark mark = TraceMark::make(key, firsts.at(chosen));
        double squared = 0;
        qint64 samples = 0;
        int largest = 0;
        for (const double t : { 1.1, 7.3, 20.0, 33.6, 51.9 }) {
            QByteArray frames[2];
            for (int k = 0; k < 2; ++k) {
                // The watermark is a null piece and the pixel format is fixed, so the two frames
                // differ only in the mark, which is empty for k == 0.
                const EncodePlan plan = CommandPlanner::planFrame(
                    info, source, t, QStringLiteral("pipe:1"), format, WatermarkPiece { QStringLiteral("null"), {} },
                    QStringLiteral("yuv420p"), k == 0 ? TraceMark() : mark);
                QStringList args = plan.arguments;
                // The last argument is replaced with pipe:1, so the raw frame arrives in the run's
                // output.
                args.last() = QStringLiteral("pipe:1");
                frames[k] = run(QStringLiteral("ffmpeg"), args).out;
            }
            // A byte-by-byte comparison needs two frames of the same, non-zero size.
            if (frames[0].size() != frames[1].size() || frames[0].isEmpty()) {
                out << "the frames could not be made" << Qt::endl;
                return 1;
            }
            for (qsizetype i = 0; i < frames[0].size(); ++i) {
                // Cast through quint8 so bytes above 127 do not turn negative.
                const int d = int(quint8(frames[1][i])) - int(quint8(frames[0][i]));
                squared += double(d) * d;
                largest = std::max(largest, std::abs(d));
            }
            samples += frames[0].size();
        }
        // Gives 10·log10(255²/MSE). For example, an MSE of 0.5 gives 10·log10(130050), about 51.1
        // dB.
        const double psnr = 10 * std::log10(255.0 * 255.0 / (squared / double(samples)));
        out << QStringLiteral("Before encoding (5 frames, all planes): PSNR %1 dB against the unmarked frame, "
                              "largest change %2 level(s)")
                   .arg(psnr, 0, 'f', 1)
                   .arg(largest)
            << Qt::endl;
    }

    // 2. The copy made with and without the mark: SSIM against the source, size, encode time.
    QString marked;
    {
        double cpu[2] = {};
        double seconds[2] = {};
        qint64 bytes[2] = {};
        double similarity[2] = {};
        for (int k = 0; k < 2; ++k) {
            const QString folder = path(k == 0 ? QStringLiteral("plain") : QStringLiteral("marked"));
            QDir().mkpath(folder);
            // An empty --text, no box and one job leave the trace mark as the only thing that
            // differs between the two copies.
            QStringList args { QStringLiteral("--recipients"),
                               path(QStringLiteral("one.csv")),
                               QStringLiteral("--format"),
                               QStringLiteral("mp4"),
                               QStringLiteral("--text"),
                               QString(),
                               QStringLiteral("--box"),
                               QStringLiteral("off"),
                               QStringLiteral("--jobs"),
                               QStringLiteral("1"),
                               QStringLiteral("--dest"),
                               folder,
                               source };
            if (k == 1)
                args << QStringLiteral("--trace") << QStringLiteral("--trace-key") << path(QStringLiteral("trace.key"));
            // The difference between the two readings is the processor time of children that
            // finished in between.
            const double before = platform::finishedChildrenCpuSeconds();
            QElapsedTimer clock;
            clock.start();
            const Run r = run(lumettaCli(), args);
            seconds[k] = clock.elapsed() / 1000.0;
            cpu[k] = platform::finishedChildrenCpuSeconds() - before;
            if (r.exitCode != 0) {
                out << "lumetta-cli failed: " << r.out << r.err << Qt::endl;
                return 1;
            }
            const QString copy = copyIn(folder);
            bytes[k] = QFileInfo(copy).size();
            similarity[k] = ssim(copy, source);
            if (k == 1)
                marked = copy;
        }
        // The SSIM difference is unmarked minus marked, so a positive value means the mark lowered
        // the similarity.
        out << QStringLiteral("After encoding (MP4, high quality): SSIM against the source %1 marked, %2 unmarked "
                              "(difference %3); size %4 (ratio %5)")
                   .arg(similarity[1], 0, 'f', 4)
                   .arg(similarity[0], 0, 'f', 4)
                   .arg(similarity[0] - similarity[1], 0, 'f', 4)
                   .arg(bytes[1])
                   .arg(double(bytes[1]) / double(bytes[0]), 0, 'f', 3)
            << Qt::endl;
        // The overhead is cpu[1]/cpu[0] − 1; for example, 11 s against 10 s gives 10.0%.
        out << QStringLiteral("Encode: %1 s wall, %2 s processor with the mark; %3 s wall, %4 s processor without "
                              "(processor overhead %5%)")
                   .arg(seconds[1], 0, 'f', 1)
                   .arg(cpu[1], 0, 'f', 1)
                   .arg(seconds[0], 0, 'f', 1)
                   .arg(cpu[0], 0, 'f', 1)
                   .arg((cpu[1] / cpu[0] - 1) * 100, 0, 'f', 1)
            << Qt::endl;
    }

    // 3. Re-encoded excerpts of the marked copy, from 7.3 s: the right one among 1,000?
    const QList<benchtools::Reencode> rows = benchtools::leakerReencodes(width, height, 30);
    // Printed as a Markdown table, one row per kind of re-encode.
    out << Qt::endl
        << "| Excerpt (from 7.3 s) | Named | Slots agreeing | Chance | Identify time |" << Qt::endl
        << "|---|---|---|---|---|" << Qt::endl;
    for (const benchtools::Reencode& row : rows) {
        const QString excerpt = path(QStringLiteral("excerpt.") + row.extension);
        // An excerpt that fails gets its own row, and the loop goes on with the next one.
        if (!benchtools::makeExcerpt(marked, 7.3, row, excerpt)) {
            out << "| " << row.name << " | the excerpt could not be made | | | |" << Qt::endl;
            continue;
        }
        QElapsedTimer clock;
        clock.start();
        // The identify time covers both reading the excerpt and matching it against all 1,000
        // recipients.
        TraceIdentify::Result result = TraceIdentify::read(excerpt, key);
        TraceIdentify::match(&result, key, firsts);
        const double took = clock.elapsed() / 1000.0;
        // The right one when the match is the chosen recipient, WRONG when anybody else is named,
        // nobody otherwise.
        out << "| " << row.name << " | "
            << (result.match.recipient == chosen ? QStringLiteral("right one")
                    : result.match.named()       ? QStringLiteral("WRONG one")
                                                 : QStringLiteral("nobody"))
            << " | " << result.match.agree << " of " << result.match.slots << " | "
            << QString::number(result.match.chance, 'g', 2) << " | " << QString::number(took, 'f', 1) << " s |"
            << Qt::endl;
        // The brightness excerpt is kept as full-size.mp4 for the timed command below; every other
        // excerpt is overwritten by the next row.
        if (row.name.startsWith(QLatin1String("brightness")))
            QFile::rename(excerpt, path(QStringLiteral("full-size.mp4")));
    }

    // The command a user runs, timed as a whole: start-up, the list, reading and matching.
    {
        const double before = platform::finishedChildrenCpuSeconds();
        QElapsedTimer clock;
        clock.start();
        // Runs the command a user would run, against the full list of 1,000.
        const Run r = run(lumettaCli(), { QStringLiteral("--identify"), path(QStringLiteral("full-size.mp4")),
                                          QStringLiteral("--recipients"), path(QStringLiteral("all.csv")),
                                          QStringLiteral("--trace-key"), path(QStringLiteral("trace.key")) });
        const double seconds = clock.elapsed() / 1000.0;
        const double cpu = platform::finishedChildrenCpuSeconds() - before;
        out << Qt::endl
            << QStringLiteral("lumetta-cli --identify on a 60 s %1p excerpt (brightness row), 1,000 recipients: "
                              "%2 s wall, %3 s processor, exit %4")
                   .arg(height)
                   .arg(seconds, 0, 'f', 1)
                   .arg(cpu, 0, 'f', 1)
                   .arg(r.exitCode)
            << Qt::endl;
    }

    // 4. Clips without the mark, and the marked copy read with other keys: nobody may be named.
    int accusations = 0;
    int clips = 0;
    double bestChance = 1.0;
    for (int c = 0; c < 10; ++c) {
        // Odd clips come from the marked copy and even clips from the source, which has no mark.
        const bool fromMarked = c % 2 == 1;
        const QString clip = path(QStringLiteral("clip%1.mp4").arg(c));
        // Start times step by 3.7 s, so clip 9 starts at 33.3 s. Each clip lasts 30 s, at 360p,
        // without audio.
        ffmpeg({ QStringLiteral("-ss"), QString::number(3.7 * c), QStringLiteral("-t"), QStringLiteral("30"),
                 QStringLiteral("-i"), fromMarked ? marked : source, QStringLiteral("-an"), QStringLiteral("-vf"),
                 QStringLiteral("scale=-2:360"), QStringLiteral("-c:v"), QStringLiteral("libx264"),
                 QStringLiteral("-preset"), QStringLiteral("veryfast"), QStringLiteral("-crf"), QStringLiteral("23"),
                 clip });
        QList<QByteArray> keys;
        for (int k = 0; k < 20; ++k)
            keys << (fromMarked || k > 0 ? keyOf(1000 + quint32(c * 20 + k)) : key);
        // One call reads the clip with all 20 keys and returns one result per key, in the same
        // order as keys.
        QList<TraceIdentify::Result> results = TraceIdentify::read(clip, keys);
        for (qsizetype k = 0; k < results.size(); ++k) {
            TraceIdentify::match(&results[k], keys.at(k), firsts);
            ++clips;
            accusations += results.at(k).match.named() ? 1 : 0;
            // The smallest chance across all 200 reads is the one nearest to a false accusation.
            bestChance = std::min(bestChance, results.at(k).match.chance);
        }
    }
    out << QStringLiteral("False accusations: %1 of %2 clips without the mark or read with another key (the "
                          "lowest chance stated: %3)")
               .arg(accusations)
               .arg(clips)
               .arg(bestChance, 0, 'g', 2)
        << Qt::endl;
    return 0;
}
