// Clips of every common length, rate and container through every output format: each output is
// kept, and the length the engine measures is the one its frames really have. The measurement
// reads short files whole and long ones at head and tail, so the lengths straddle that edge.
#include "batchrun.h"
#include "engine/batchengine.h"
#include "media/mediaprobe.h"
#include "engine/outputcheck.h"
#include "testpaths.h"
#include "videotools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace videotools;

namespace {

// An input container to make clips in, with encoders it can hold.
struct Container
{
    const char* name;
    const char* extension;
    QStringList codecs; // ffmpeg arguments that choose the encoders
};

// Built once on first call; AVI gets mpeg4 with MP3 sound and WebM VP8 with Opus, since those
// containers take them, the rest H.264 with AAC.
const QList<Container>& containers()
{
    static const QList<Container> list = {
        { "MP4",
          "mp4",
          { QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"),
            QStringLiteral("-c:a"), QStringLiteral("aac") } },
        { "MKV",
          "mkv",
          { QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"),
            QStringLiteral("-c:a"), QStringLiteral("aac") } },
        { "MOV",
          "mov",
          { QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"),
            QStringLiteral("-c:a"), QStringLiteral("aac") } },
        { "AVI",
          "avi",
          { QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-c:a"), QStringLiteral("libmp3lame") } },
        { "TS",
          "ts",
          { QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"),
            QStringLiteral("-c:a"), QStringLiteral("aac") } },
        { "WebM",
          "webm",
          { QStringLiteral("-c:v"), QStringLiteral("libvpx"), QStringLiteral("-deadline"), QStringLiteral("realtime"),
            QStringLiteral("-cpu-used"), QStringLiteral("8"), QStringLiteral("-c:a"), QStringLiteral("libopus") } },
    };
    return list;
}

// 0 stands for a single frame. 10 s is where the measurement stops reading a file whole.
const QList<double> lengths = { 0, 0.5, 1, 2, 3.5, 5, 5.5, 6, 7, 8, 9, 9.9, 10.1, 12, 31 };
// Rates as ffmpeg spells them; the fractions are the 29.97 and 23.976 rates.
const QStringList rates
    = { QStringLiteral("25"), QStringLiteral("30000/1001"), QStringLiteral("24000/1001"), QStringLiteral("50") };
// Each of these is set as formatText for one batch over every clip.
const QStringList formats = { QStringLiteral("MKV"), QStringLiteral("FLV"),  QStringLiteral("MOV"),
                              QStringLiteral("AVI"), QStringLiteral("MPEG"), QStringLiteral("WMV"),
                              QStringLiteral("MP4"), QStringLiteral("WebM"), QStringLiteral("Same as input") };

// "30000/1001" splits into two parts and gives 29.97; "25" has one part and is parsed whole.
double rateValue(const QString& rate)
{
    const QStringList parts = rate.split(QLatin1Char('/'));
    return parts.size() == 2 ? parts.at(0).toDouble() / parts.at(1).toDouble() : rate.toDouble();
}

// The rate string is kept with the file because frame counts of both the input and its outputs are
// turned into seconds with it.
struct Clip
{
    QString file;
    QString rate;
};

using batchrun::Outcome;

// Decodes every stream: the frames of the picture over its rate, and whatever the decoders said.
struct Decoded
{
    double seconds = 0.0;
    QByteArray messages;
};

// -count_frames makes ffprobe decode each stream and print one "codec_type,nb_read_frames" line
// per stream, without section names.
QStringList decodeArguments(const QString& file)
{
    return { QStringLiteral("-v"),
             QStringLiteral("error"),
             QStringLiteral("-count_frames"),
             QStringLiteral("-show_entries"),
             QStringLiteral("stream=codec_type,nb_read_frames"),
             QStringLiteral("-of"),
             QStringLiteral("csv=p=0"),
             QStringLiteral("file:") + file };
}

// The picture's frames as the decoder counts them, over rate (the clip's own: a one-frame file states none).
Decoded decoded(QProcess& p, double rate)
{
    Decoded d;
    // False on a run over 60 s, a crash or a non-zero exit; then seconds stays 0 whatever was
    // printed.
    const bool ran = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    // "video,25" first; a transport stream lists its streams again under its program.
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QStringList fields = line.trimmed().split(QLatin1Char(','));
        if (ran && fields.size() == 2 && fields.at(0) == QLatin1String("video")) {
            // The first video line wins, so the repeated program listing of a transport stream is
            // ignored; 250 frames at 25 give 10 s.
            d.seconds = fields.at(1).toDouble() / rate;
            break;
        }
    }
    d.messages = p.readAllStandardError().trimmed();
    // A failure that printed nothing still gets a message, so the empty-messages check in
    // everyLength fails on it.
    if (!ran && d.messages.isEmpty())
        d.messages = "the decoder failed";
    return d;
}

// Decodes every file, two at a time.
QHash<QString, Decoded> decodeAll(const QHash<QString, double>& rates)
{
    // Each result is stored under the file it decoded, which is how everyLength finds both an
    // output and its input.
    QHash<QString, Decoded> result;
    QList<std::pair<QString, QProcess*>> running;
    // Waits on the oldest processes until only keep remain; with settle(1) after each start, at
    // most two ffprobe runs overlap.
    const auto settle = [&](qsizetype keep) {
        while (running.size() > keep) {
            auto [file, p] = running.takeFirst();
            result.insert(file, decoded(*p, rates.value(file)));
            delete p;
        }
    };
    for (auto it = rates.cbegin(); it != rates.cend(); ++it) {
        auto* p = new QProcess;
        p->setStandardInputFile(QProcess::nullDevice());
        p->start(QStringLiteral("ffprobe"), decodeArguments(it.key()));
        running.append({ it.key(), p });
        settle(1);
    }
    // Drains the last process still running.
    settle(0);
    return result;
}

// Row names show the single-frame case as such and other lengths as "9.9 s".
QString lengthName(double seconds)
{
    return seconds == 0 ? QStringLiteral("1 frame") : QStringLiteral("%1 s").arg(seconds);
}

} // namespace

// initTestCase does every encode, batch and decode up front and stores the results; the test
// functions only look them up, so each of the 15 x 6 x 9 = 810 everyLength rows is a lookup plus
// two probes.
class TestLengthSweep : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyLength_data();
    void everyLength();
    void cutShortIsAnError_data();
    void cutShortIsAnError();

private:
    QTemporaryDir m_dir;
    QHash<QString, Clip> m_clips; // "length|container" -> clip
    QHash<QString, Outcome> m_outcomes; // "length|container|FORMAT" -> what the batch said
    QHash<QString, Decoded> m_decoded; // file -> what decoding it showed
};

// Three phases in order: make the inputs, run the batch once per output format over all of them,
// then decode every input and output.
void TestLengthSweep::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString in = m_dir.filePath(QStringLiteral("in"));
    QVERIFY(QDir().mkpath(in));

    // Two encoders at a time make the inputs. Each container meets each rate, and each length
    // several of them.
    QList<QProcess*> running;
    const auto settle = [&](qsizetype keep) {
        while (running.size() > keep) {
            QProcess* p = running.takeFirst();
            // Each encoder must end within 60 s with exit code 0; its error output becomes the
            // failure message.
            QVERIFY2(p->waitForFinished(60000) && p->exitCode() == 0, p->readAllStandardError().constData());
            delete p;
        }
    };
    for (int l = 0; l < lengths.size(); ++l) {
        for (int c = 0; c < containers().size(); ++c) {
            const Container& container = containers().at(c);
            // The rate index moves with both length and container, so across lengths each
            // container meets every rate; length index 1 with WebM (5) gives 6 mod 4 = 2,
            // 24000/1001.
            const QString rate = rates.at((l + c) % rates.size());
            // A length of 0 becomes one frame's time, 0.04 s at 25; -frames:v 1 below holds it to
            // that one frame.
            const double seconds = lengths.at(l) == 0 ? 1.0 / rateValue(rate) : lengths.at(l);
            // The file name carries the length in seconds, as in "len9.9-MKV.mkv", while the key
            // below uses the length's index.
            const QString file = QStringLiteral("%1/len%2-%3.%4")
                                     .arg(in, QString::number(lengths.at(l)), QLatin1String(container.name),
                                          QLatin1String(container.extension));
            QStringList args = { QStringLiteral("-nostdin"),
                                 QStringLiteral("-v"),
                                 QStringLiteral("error"),
                                 QStringLiteral("-f"),
                                 QStringLiteral("lavfi"),
                                 QStringLiteral("-i"),
                                 QStringLiteral("testsrc=size=192x108:rate=") + rate,
                                 QStringLiteral("-f"),
                                 QStringLiteral("lavfi"),
                                 QStringLiteral("-i"),
                                 QStringLiteral("sine=sample_rate=48000"),
                                 QStringLiteral("-t"),
                                 QString::number(seconds, 'f', 6),
                                 QStringLiteral("-pix_fmt"),
                                 QStringLiteral("yuv420p") };
            if (lengths.at(l) == 0)
                args << QStringLiteral("-frames:v") << QStringLiteral("1");
            args += container.codecs;
            args << file;
            auto* p = new QProcess;
            p->setStandardInputFile(QProcess::nullDevice());
            p->start(QStringLiteral("ffmpeg"), args);
            running.append(p);
            // Key "index|container", as in "11|WebM", the same form everyLength_data and
            // cutShortIsAnError_data build.
            m_clips.insert(QString::number(l) + QLatin1Char('|') + QLatin1String(container.name), { file, rate });
            settle(1);
        }
    }
    settle(0);

    for (const QString& format : formats) {
        const QString out = m_dir.filePath(QStringLiteral("out-") + format);
        QVERIFY(QDir().mkpath(out));
        WatermarkSettings s;
        s.text = QStringLiteral("Lumetta");
        s.fontSize = 12;
        s.destination = out;
        s.formatText = format;
        // The clip keys go in with the files, so each outcome comes back under its clip's key and
        // gets the format appended as "index|container|format".
        QHash<QString, QString> files;
        for (auto it = m_clips.cbegin(); it != m_clips.cend(); ++it)
            files.insert(it.key(), it->file);
        const QHash<QString, Outcome> outcomes = batchrun::stampAll(files, s);
        QCOMPARE(outcomes.size(), files.size());
        for (auto it = outcomes.cbegin(); it != outcomes.cend(); ++it)
            m_outcomes.insert(it.key() + QLatin1Char('|') + format, it.value());
    }

    // Shadows the list of rate strings; maps each file to its clip's numeric rate, and each output
    // takes its input's rate, so both are counted against the same rate.
    QHash<QString, double> rates;
    for (auto it = m_outcomes.cbegin(); it != m_outcomes.cend(); ++it) {
        // Fields 0 and 1 drop the format and give the clip key.
        const Clip clip = m_clips.value(it.key().section(QLatin1Char('|'), 0, 1));
        rates.insert(clip.file, rateValue(clip.rate));
        if (!it->output.isEmpty())
            rates.insert(it->output, rateValue(clip.rate));
    }
    m_decoded = decodeAll(rates);
}

// One row per clip and format, named from length, container, rate and format.
void TestLengthSweep::everyLength_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("format");
    for (int l = 0; l < lengths.size(); ++l) {
        for (int c = 0; c < containers().size(); ++c) {
            const Container& container = containers().at(c);
            const QString key = QString::number(l) + QLatin1Char('|') + QLatin1String(container.name);
            const QString rate = rates.at((l + c) % rates.size());
            for (const QString& format : formats)
                QTest::addRow("%s %s at %s to %s", qPrintable(lengthName(lengths.at(l))), container.name,
                              qPrintable(rate), qPrintable(format))
                    << key << format;
        }
    }
}

// An output passes when the batch said OK, it decodes without a message to a non-zero length, and
// the engine's measurement lies within OutputCheck's tolerance of frames over rate.
void TestLengthSweep::everyLength()
{
    QFETCH(QString, key);
    QFETCH(QString, format);
    const Outcome outcome = m_outcomes.value(key + QLatin1Char('|') + format);
    QVERIFY2(outcome.status == BatchEngine::statusOk(), qPrintable(outcome.status + QLatin1Char(' ') + outcome.reason));

    const Clip clip = m_clips.value(key);
    const Decoded decoded = m_decoded.value(outcome.output);
    QVERIFY2(decoded.messages.isEmpty(), decoded.messages.constData());
    QVERIFY(decoded.seconds > 0);
    // Within the tolerance OutputCheck allows for that length and rate, not exactly.
    const MediaInfo out = MediaProbe::probe(outcome.output, rateValue(clip.rate));
    QVERIFY2(
        std::abs(out.picture.duration - decoded.seconds)
            <= OutputCheck::durationTolerance(decoded.seconds, out.frameRate()),
        qPrintable(
            QStringLiteral("measured %1 s, frames over rate %2 s").arg(out.picture.duration).arg(decoded.seconds)));
    // The input is measured by the same reading, so both sides of the check stand on counted frames.
    const Decoded source = m_decoded.value(clip.file);
    const MediaInfo in = MediaProbe::probe(clip.file);
    QVERIFY2(
        std::abs(in.picture.duration - source.seconds)
            <= OutputCheck::durationTolerance(source.seconds, in.frameRate()),
        qPrintable(
            QStringLiteral("input measured %1 s, frames over rate %2 s").arg(in.picture.duration).arg(source.seconds)));
}

// Indices 4 and 14 are 3.5 s and 31 s, either side of the 10 s edge, each from the MKV input
// through every format.
void TestLengthSweep::cutShortIsAnError_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("format");
    // A short output is measured whole, a long one at its head and tail: both must see the cut.
    for (const int l : { 4, 14 }) {
        for (const QString& format : formats)
            QTest::addRow("%s to %s", qPrintable(lengthName(lengths.at(l))), qPrintable(format))
                << QString::number(l) + QStringLiteral("|MKV") << format;
    }
}

void TestLengthSweep::cutShortIsAnError()
{
    QFETCH(QString, key);
    QFETCH(QString, format);
    const Outcome outcome = m_outcomes.value(key + QLatin1Char('|') + format);
    QCOMPARE(outcome.status, BatchEngine::statusOk());
    // A node that died mid-write leaves the first part of the file, header and all.
    const QString cut = m_dir.filePath(QStringLiteral("cut-%1-%2").arg(format, QFileInfo(outcome.output).fileName()));
    QVERIFY(QFile::copy(outcome.output, cut));
    // Half the bytes keeps the header and drops the tail, as a writer that died leaves it; the
    // check must still find fault.
    QVERIFY(QFile::resize(cut, QFileInfo(cut).size() / 2));
    const QString why = OutputCheck::verify(m_clips.value(key).file, cut);
    QVERIFY2(!why.isEmpty(), "a file cut in half passed the check");
    // Where the cut file still opens, the reason names both lengths.
    if (why.startsWith(QLatin1String("The output lasts")))
        QVERIFY2(why.contains(QLatin1String(", the input ")), qPrintable(why));
}

QTEST_GUILESS_MAIN(TestLengthSweep)
#include "tst_lengthsweep.moc"
