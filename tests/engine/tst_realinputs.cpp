// Clips like the ones people bring (phones, surround sound, masters, screen recordings) through
// every output format: the row's status, the streams that come out, their length and a clean decode.
#include "batchrun.h"
#include "engine/batchengine.h"
#include "testpaths.h"
#include "videotools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace videotools;

namespace {

using batchrun::Outcome;

// What an input is made of: ffmpeg arguments before the output name.
struct Recipe
{
    // Row key used in m_inputs, m_outcomes and the test rows' "input" column.
    const char* name;
    // File name given to the made input inside the temporary "in" folder; it sets the container
    // ffmpeg writes.
    const char* file;
    // Empty only for the subtitled recipe, whose arguments need paths that exist only once
    // initTestCase has written its files.
    QStringList args;
};

// Uses ffmpeg's lavfi device, so each source is a filter graph made on the spot and needs no media
// files on disk.
QStringList lavfi(const QString& source)
{
    return { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), source };
}

// A 160x120 test pattern, 25 frames a second for 2 s: 50 frames.
const QString picture = QStringLiteral("testsrc=size=160x120:rate=25:duration=2");

// A 2-second mono tone at the given sample rate, so each made input has picture and sound of the
// same length.
QString sine(int rate, int frequency = 440)
{
    return QStringLiteral("sine=frequency=%1:sample_rate=%2:duration=2").arg(frequency).arg(rate);
}

// Each recipe is the ffmpeg inputs and options for one kind of clip; the output name is appended
// in initTestCase.
QList<Recipe> recipes()
{
    // Fastest x264 preset, to keep making the inputs quick.
    const QStringList x264
        = { QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast") };
    const QStringList aac = { QStringLiteral("-c:a"), QStringLiteral("aac") };
    // The surround recipe pans the one mono channel into all six channels of a 5.1(side) layout,
    // each channel a copy of c0.
    return {
        { "phone", "phone.mp4",
          lavfi(picture) + lavfi(sine(48000)) + x264 + aac
              + QStringList { QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-metadata:s:a:0"),
                              QStringLiteral("language=eng") } },
        { "surround", "surround.mkv",
          lavfi(picture) + lavfi(sine(48000) + QStringLiteral(",pan=5.1(side)|c0=c0|c1=c0|c2=c0|c3=c0|c4=c0|c5=c0"))
              + x264 + QStringList { QStringLiteral("-c:a"), QStringLiteral("ac3") } },
        { "12 fps", "screen.mp4",
          lavfi(QStringLiteral("testsrc=size=160x120:rate=12:duration=2")) + lavfi(sine(48000)) + x264 + aac },
        { "two languages", "languages.mkv",
          lavfi(picture) + lavfi(sine(48000)) + lavfi(sine(44100, 880)) + x264 + aac
              + QStringList { QStringLiteral("-map"), QStringLiteral("0"), QStringLiteral("-map"), QStringLiteral("1"),
                              QStringLiteral("-map"), QStringLiteral("2"), QStringLiteral("-metadata:s:a:0"),
                              QStringLiteral("language=eng"), QStringLiteral("-metadata:s:a:1"),
                              QStringLiteral("language=deu"), QStringLiteral("-metadata:s:a:1"),
                              QStringLiteral("title=Kommentar") } },
        { "subtitles, chapters, font", "subtitled.mkv", {} }, // made from files written in initTestCase
        { "32 kHz sound", "khz32.mp4", lavfi(picture) + lavfi(sine(32000)) + x264 + aac },
        { "10-bit 4:2:2 master", "master.mov",
          lavfi(picture) + lavfi(sine(48000))
              + QStringList { QStringLiteral("-c:v"), QStringLiteral("prores_ks"), QStringLiteral("-profile:v"),
                              QStringLiteral("3"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv422p10le"),
                              QStringLiteral("-c:a"), QStringLiteral("pcm_s16le") } },
        { "HEVC 10-bit, E-AC-3", "hevc.mp4",
          lavfi(picture) + lavfi(sine(48000))
              + QStringList { QStringLiteral("-c:v"), QStringLiteral("libx265"), QStringLiteral("-preset"),
                              QStringLiteral("ultrafast"), QStringLiteral("-x265-params"),
                              QStringLiteral("log-level=error"), QStringLiteral("-pix_fmt"),
                              QStringLiteral("yuv420p10le"), QStringLiteral("-tag:v"), QStringLiteral("hvc1"),
                              QStringLiteral("-c:a"), QStringLiteral("eac3") } },
        { "VP9 and Opus", "vp9.webm",
          lavfi(picture) + lavfi(sine(48000))
              + QStringList { QStringLiteral("-c:v"), QStringLiteral("libvpx-vp9"), QStringLiteral("-deadline"),
                              QStringLiteral("realtime"), QStringLiteral("-cpu-used"), QStringLiteral("8"),
                              QStringLiteral("-c:a"), QStringLiteral("libopus") } },
        { "MPEG-2 TS, two AC-3", "broadcast.ts",
          lavfi(picture) + lavfi(sine(48000)) + lavfi(sine(48000, 880))
              + QStringList { QStringLiteral("-map"), QStringLiteral("0"), QStringLiteral("-map"), QStringLiteral("1"),
                              QStringLiteral("-map"), QStringLiteral("2"), QStringLiteral("-c:v"),
                              QStringLiteral("mpeg2video"), QStringLiteral("-c:a"), QStringLiteral("ac3"),
                              QStringLiteral("-metadata:s:a:0"), QStringLiteral("language=eng"),
                              QStringLiteral("-metadata:s:a:1"), QStringLiteral("language=spa") } },
        { "alpha", "alpha.mov",
          lavfi(picture + QStringLiteral(",format=argb"))
              + QStringList { QStringLiteral("-c:v"), QStringLiteral("qtrle") } },
        { "single frame", "still.mp4",
          lavfi(picture) + x264 + QStringList { QStringLiteral("-frames:v"), QStringLiteral("1") } },
        { "odd size", "odd.mp4", lavfi(QStringLiteral("testsrc=size=161x121:rate=25:duration=2")) + x264 },
        { "sound only", "song.mp4", lavfi(sine(44100)) + aac },
    };
}

// The batch is run once per entry; "Same as input" keeps each input's own container.
const QStringList formats = { QStringLiteral("MKV"), QStringLiteral("FLV"),  QStringLiteral("MOV"),
                              QStringLiteral("AVI"), QStringLiteral("MPEG"), QStringLiteral("WMV"),
                              QStringLiteral("MP4"), QStringLiteral("WebM"), QStringLiteral("Same as input") };

// Probes with JSON output of streams, format and chapters. Extra options come before the file
// name, and the "file:" prefix keeps a name from being read as another protocol. Output that is
// not JSON gives an empty object.
QJsonObject probeJson(const QString& file, const QStringList& extra = {})
{
    // Errors only on stderr, so r.out holds nothing but the JSON.
    const Result r = run(QStringLiteral("ffprobe"),
                         QStringList { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-of"),
                                       QStringLiteral("json"), QStringLiteral("-show_streams"),
                                       QStringLiteral("-show_format"), QStringLiteral("-show_chapters") }
                             + extra + QStringList { QStringLiteral("file:") + file });
    return QJsonDocument::fromJson(r.out).object();
}

// "v 120x160 | a aac 1ch 48000 eng | s subrip eng": the streams a user finds, pictures first.
QString streamSummary(const QJsonObject& probe)
{
    // Kept in three lists so the summary puts pictures, then sound, then subtitles, whatever order
    // the container stores them in.
    QStringList video, audio, subtitles;
    for (const QJsonValue& value : probe.value(QStringLiteral("streams")).toArray()) {
        const QJsonObject s = value.toObject();
        const QString type = s.value(QStringLiteral("codec_type")).toString();
        const QString codec = s.value(QStringLiteral("codec_name")).toString();
        const QJsonObject tags = s.value(QStringLiteral("tags")).toObject();
        // "und" marks an undetermined language, so it is dropped rather than shown.
        QString language = tags.value(QStringLiteral("language")).toString();
        if (language == QLatin1String("und"))
            language.clear();
        // A QuickTime track keeps its title as the handler's name.
        QString title = tags.value(QStringLiteral("title")).toString();
        const QString handler = tags.value(QStringLiteral("handler_name")).toString();
        // A handler name ending in "Handler" is taken as a default, not a title, so only other
        // handler names stand in for a missing title.
        if (title.isEmpty() && !handler.endsWith(QLatin1String("Handler")))
            title = handler;
        // Trimming drops the space when language or title is missing; an English track without a
        // title gives "eng".
        const QString named = QString(language + QLatin1Char(' ') + title).trimmed();
        // Width and height are as stored, so a picture turned by its pixels shows them swapped
        // (120x160 for the phone).
        if (type == QLatin1String("video"))
            video << QStringLiteral("v %1x%2")
                         .arg(s.value(QStringLiteral("width")).toInt())
                         .arg(s.value(QStringLiteral("height")).toInt());
        else if (type == QLatin1String("audio"))
            audio << QStringLiteral("a %1 %2ch %3 %4")
                         .arg(codec)
                         .arg(s.value(QStringLiteral("channels")).toInt())
                         .arg(s.value(QStringLiteral("sample_rate")).toString(), named)
                         .trimmed();
        else if (type == QLatin1String("subtitle"))
            subtitles << QStringLiteral("s %1 %2").arg(codec, named).trimmed();
    }
    // A second pass puts attachments after the subtitles, followed by chapters and the format
    // title.
    QStringList rest;
    for (const QJsonValue& value : probe.value(QStringLiteral("streams")).toArray()) {
        const QJsonObject s = value.toObject();
        if (s.value(QStringLiteral("codec_type")).toString() == QLatin1String("attachment"))
            rest << QStringLiteral("t ") + s.value(QStringLiteral("codec_name")).toString();
    }
    // Only a non-zero chapter count is listed, so files without chapters add nothing.
    if (const qsizetype chapters = probe.value(QStringLiteral("chapters")).toArray().size())
        rest << QStringLiteral("%1 chapters").arg(chapters);
    const QJsonObject formatTags
        = probe.value(QStringLiteral("format")).toObject().value(QStringLiteral("tags")).toObject();
    // The file-level title, as set from the metadata file for the subtitled input.
    if (const QString title = formatTags.value(QStringLiteral("title")).toString(); !title.isEmpty())
        rest << QStringLiteral("title ") + title;
    // Empty lists add nothing, so a picture-only file gives just "v 160x120".
    return (video + audio + subtitles + rest).join(QStringLiteral(" | "));
}

// The top-level boxes of an MP4 or QuickTime file, in file order ("ftyp", "moov", "free", "mdat").
QStringList topBoxes(const QString& file)
{
    // An unreadable file gives an empty list, which fails the moov/mdat check in everyFormat.
    QStringList boxes;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return boxes;
    while (!f.atEnd()) {
        // Each box starts with a 32-bit big-endian size and a four-letter type.
        const QByteArray header = f.read(8);
        if (header.size() < 8)
            break;
        // Widened to 64 bits so a large size read below fits in the same variable.
        quint64 size = qFromBigEndian<quint32>(header.constData());
        qint64 headerSize = 8;
        // A size of 1 means the real size follows as a 64-bit value, making the header 16 bytes.
        if (size == 1) {
            const QByteArray large = f.read(8);
            size = qFromBigEndian<quint64>(large.constData());
            headerSize = 16;
        }
        // Bytes 4 to 7 of the header are the box type, such as "moov".
        boxes << QString::fromLatin1(header.mid(4, 4));
        // Seeks from the box's start by its size. A box at offset 0 of size 32 leaves pos at 8
        // after the header, so 8 - 8 + 32 = 32. A size of 0 (box runs to the end) or one smaller
        // than its header stops the walk instead of looping.
        if (size == 0 || size < quint64(headerSize) || !f.seek(f.pos() - headerSize + qint64(size)))
            break;
    }
    return boxes;
}

// The checksum of one sound track's packets as they are stored, decoded by nothing.
QByteArray soundPackets(const QString& file, int track)
{
    // Copies the track with -c copy and hashes it with the md5 muxer to stdout, so two files
    // compare equal only if the stored packets are the same bytes.
    return run(QStringLiteral("ffmpeg"),
               { QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"),
                 QStringLiteral("file:") + file, QStringLiteral("-map"), QStringLiteral("0:a:%1").arg(track),
                 QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-f"), QStringLiteral("md5"),
                 QStringLiteral("-") })
        .out.trimmed();
}

// Codec names of the streams of one type, in file order; everyFormat pairs sound tracks of input
// and output by this index.
QStringList codecsOf(const QJsonObject& probe, const QString& type)
{
    QStringList codecs;
    for (const QJsonValue& value : probe.value(QStringLiteral("streams")).toArray()) {
        if (value.toObject().value(QStringLiteral("codec_type")).toString() == type)
            codecs << value.toObject().value(QStringLiteral("codec_name")).toString();
    }
    return codecs;
}

// Seconds of picture: frames counted by decoding, over the frame rate.
double pictureSeconds(const QString& file, double* rate)
{
    // -count_frames decodes the stream to fill nb_read_frames, which is more exact than a header's
    // frame count.
    const QJsonObject probe = probeJson(
        file, { QStringLiteral("-count_frames"), QStringLiteral("-select_streams"), QStringLiteral("v:0") });
    const QJsonObject s = probe.value(QStringLiteral("streams")).toArray().at(0).toObject();
    // avg_frame_rate comes as "num/den"; a missing or zero denominator leaves the rate 0.
    const QStringList r = s.value(QStringLiteral("avg_frame_rate")).toString().split(QLatin1Char('/'));
    *rate = r.size() == 2 && r.at(1).toDouble() > 0 ? r.at(0).toDouble() / r.at(1).toDouble() : 0.0;
    // 50 frames at "25/1" give 50 / 25 = 2.0 s; with a rate of 0 the length is 0 instead of a
    // division by zero.
    const double frames = s.value(QStringLiteral("nb_read_frames")).toString().toDouble();
    return *rate > 0 ? frames / *rate : 0.0;
}

// Frames of the first picture stream, counted by decoding; its first time, in seconds.
int pictureFrames(const QString& file, double* start = nullptr)
{
    // Same probe as pictureSeconds; only the first video stream is selected.
    const QJsonObject probe = probeJson(
        file, { QStringLiteral("-count_frames"), QStringLiteral("-select_streams"), QStringLiteral("v:0") });
    const QJsonObject s = probe.value(QStringLiteral("streams")).toArray().at(0).toObject();
    // start is optional; everyFrameOnce asks for it only from the input.
    if (start)
        *start = s.value(QStringLiteral("start_time")).toString().toDouble();
    return s.value(QStringLiteral("nb_read_frames")).toString().toInt();
}

} // namespace

// initTestCase makes every input and runs every batch once; the data-driven tests then only look
// up and judge the stored outcomes.
class TestRealInputs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyFormat_data();
    void everyFormat();
    void everyFrameOnce_data();
    void everyFrameOnce();
    void fullDiskKeepsOlderOutput();
    void sideSurroundKeepsItsLayout_data();
    void sideSurroundKeepsItsLayout();

private:
    // What an input holds, read once for all the rows that judge its outputs.
    struct Facts
    {
        // Seconds of picture counted by decoding, the reference for each output's length.
        double seconds = 0.0;
        // Input frame rate; everyFormat allows two frames of it as error in length.
        double rate = 0.0;
        // Audio codec names of the input in track order; an output track with the same name at the
        // same index is expected to be a copy.
        QStringList soundCodecs;
        // Packet checksums by sound track index, filled on first request.
        QHash<int, QByteArray> sums;

        // Hashes a track only the first time it is asked for, so an input used by many rows is
        // read once per track.
        QByteArray packets(const QString& file, int track)
        {
            if (!sums.contains(track))
                sums.insert(track, soundPackets(file, track));
            return sums.value(track);
        }
    };
    // Probes an input lazily on first use and caches the result for every later row.
    Facts& sourceFacts(const QString& input)
    {
        if (!m_facts.contains(input)) {
            Facts facts;
            facts.seconds = pictureSeconds(m_inputs.value(input), &facts.rate);
            facts.soundCodecs = codecsOf(probeJson(m_inputs.value(input)), QStringLiteral("audio"));
            m_facts.insert(input, facts);
        }
        // Returns a reference into m_facts, so checksums cached through packets() stay for later
        // rows of the same input.
        return m_facts[input];
    }

    // Key is the recipe name.
    QHash<QString, Facts> m_facts;
    QTemporaryDir m_dir;
    QHash<QString, QString> m_inputs; // recipe name -> file
    QHash<QString, Outcome> m_outcomes; // "name|FORMAT" -> what the batch said
};

void TestRealInputs::initTestCase()
{
    // Every input and output lives under this folder, which QTemporaryDir removes when the test
    // object is destroyed.
    QVERIFY(m_dir.isValid());
    const QString in = m_dir.filePath(QStringLiteral("in"));
    QVERIFY(QDir().mkpath(in));
    const QString srt = m_dir.filePath(QStringLiteral("lines.srt"));
    // One subtitle cue from 0 to 1.5 s for the subtitled input.
    writeFile(srt, "1\n00:00:00,000 --> 00:00:01,500\nHello\n");
    const QString meta = m_dir.filePath(QStringLiteral("meta.txt"));
    // FFMETADATA gives the file a title and two chapters; with TIMEBASE 1/1000 START and END are
    // in milliseconds, so 0–1 s and 1–2 s.
    writeFile(meta,
              ";FFMETADATA1\ntitle=Holiday\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=1000\ntitle=One\n"
              "[CHAPTER]\nTIMEBASE=1/1000\nSTART=1000\nEND=2000\ntitle=Two\n");

    // The recipe is copied by value so its arguments can be filled here without changing the list.
    for (Recipe recipe : recipes()) {
        // Inputs are 0 picture, 1 tone, 2 subtitles and 3 metadata: streams come from 0 to 2,
        // title and chapters from 3. The font is attached with a MIME type, as Matroska requires
        // for an attachment.
        if (recipe.args.isEmpty())
            recipe.args = lavfi(picture) + lavfi(sine(48000))
                + QStringList { QStringLiteral("-i"),
                                srt,
                                QStringLiteral("-i"),
                                meta,
                                QStringLiteral("-map"),
                                QStringLiteral("0"),
                                QStringLiteral("-map"),
                                QStringLiteral("1"),
                                QStringLiteral("-map"),
                                QStringLiteral("2"),
                                QStringLiteral("-map_metadata"),
                                QStringLiteral("3"),
                                QStringLiteral("-map_chapters"),
                                QStringLiteral("3"),
                                QStringLiteral("-c:v"),
                                QStringLiteral("libx264"),
                                QStringLiteral("-c:a"),
                                QStringLiteral("aac"),
                                QStringLiteral("-c:s"),
                                QStringLiteral("subrip"),
                                QStringLiteral("-metadata:s:s:0"),
                                QStringLiteral("language=fre"),
                                QStringLiteral("-attach"),
                                testpaths::binDir() + QStringLiteral("/Font.ttf"),
                                QStringLiteral("-metadata:s:t"),
                                QStringLiteral("mimetype=application/x-truetype-font") };
        // Outputs are named from the recipe's file, so the container follows its extension.
        const QString file = in + QLatin1Char('/') + QLatin1String(recipe.file);
        const Result r = ffmpeg(recipe.args + QStringList { file });
        // ffmpeg's stderr is shown as the failure message.
        QVERIFY2(r.exitCode == 0, r.err.constData());
        // Only inputs that were made are registered, so a failed recipe stops the test case before
        // any batch runs.
        m_inputs.insert(QLatin1String(recipe.name), file);
    }
    // The phone turns its picture upright on playback.
    const QString phone = m_inputs.value(QStringLiteral("phone"));
    const QString turned = in + QStringLiteral("/turned.mp4");
    // Copies the phone clip without re-encoding, adding rotation metadata to its picture.
    QCOMPARE(ffmpeg({ QStringLiteral("-i"), phone, QStringLiteral("-c"), QStringLiteral("copy"),
                      QStringLiteral("-metadata:s:v:0"), QStringLiteral("rotate=90"), turned })
                 .exitCode,
             0);
    // Removed first because QFile::rename does not overwrite; the phone row then names the turned
    // file.
    QVERIFY(QFile::remove(phone) && QFile::rename(turned, phone));

    // One batch per format, two files at a time, as a user would run them.
    for (const QString& format : formats) {
        // A folder per format, so outputs of different formats with the same name never collide.
        const QString out = m_dir.filePath(QStringLiteral("out-") + format);
        QVERIFY(QDir().mkpath(out));
        WatermarkSettings s;
        s.text = QStringLiteral("Lumetta");
        s.fontSize = 12;
        s.corner = 4;
        s.formatText = format;
        s.destination = out;
        // Returns one outcome per input, keyed by the same recipe names as m_inputs.
        const QHash<QString, Outcome> outcomes = batchrun::stampAll(m_inputs, s, 120000);
        // Every input must get an outcome, including those expected to fail.
        QCOMPARE(outcomes.size(), m_inputs.size());
        // Stored as "name|FORMAT" for the data-driven slots to look up.
        for (auto it = outcomes.cbegin(); it != outcomes.cend(); ++it)
            m_outcomes.insert(it.key() + QLatin1Char('|') + format, it.value());
        // Nothing but finished outputs is left behind.
        for (const QString& entry : entries(out))
            QVERIFY2(!entry.startsWith(QLatin1Char('.')), qPrintable(entry));
    }
}

void TestRealInputs::everyFormat_data()
{
    // Recipe name, as in m_inputs.
    QTest::addColumn<QString>("input");
    // One of the entries in formats.
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("streams"); // what comes out; for an "Error" row, the reason
    QTest::addColumn<QString>("picture"); // the picture's codec, where it is checked

    // Takes input, format, picture and streams, but fills the row in column order: streams before
    // picture.
    const auto coded = [](const char* input, const char* format, const char* picture, const char* streams) {
        QTest::addRow("%s %s", input, format) << QString::fromLatin1(input) << QString::fromLatin1(format)
                                              << QString::fromUtf8(streams) << QString::fromLatin1(picture);
    };
    // A row without a picture codec: the codec and the copied sound packets are not checked.
    const auto row
        = [&coded](const char* input, const char* format, const char* streams) { coded(input, format, "", streams); };
    // A phone's AAC passes untouched where the container takes it; the picture stands upright.
    row("phone", "MKV", "v 120x160 | a aac 1ch 48000 eng");
    // FLV keeps no language tag here, so the summary ends at the sample rate.
    row("phone", "FLV", "v 120x160 | a aac 1ch 48000");
    row("phone", "MOV", "v 120x160 | a aac 1ch 48000 eng");
    row("phone", "AVI", "v 120x160 | a mp3 1ch 48000"); // AVI has no language tags
    row("phone", "MPEG", "v 120x160 | a mp2 1ch 48000");
    row("phone", "WMV", "v 120x160 | a wmav2 1ch 48000 eng");
    // 5.1 stays 5.1 where the codec carries it, and is mixed down to stereo elsewhere.
    row("surround", "MKV", "v 160x120 | a ac3 6ch 48000");
    // Where sound is mixed down, the expected rate changes as well, 48000 to 44100 for FLV.
    row("surround", "FLV", "v 160x120 | a mp3 2ch 44100");
    row("surround", "MOV", "v 160x120 | a ac3 6ch 48000");
    row("surround", "AVI", "v 160x120 | a ac3 6ch 48000");
    row("surround", "MPEG", "v 160x120 | a mp2 2ch 48000");
    row("surround", "WMV", "v 160x120 | a wmav2 2ch 48000");
    row("12 fps", "MKV", "v 160x120 | a aac 1ch 48000");
    row("12 fps", "FLV", "v 160x120 | a aac 1ch 48000");
    row("12 fps", "MOV", "v 160x120 | a aac 1ch 48000");
    row("12 fps", "AVI", "v 160x120 | a mp3 1ch 48000");
    row("12 fps", "MPEG", "v 160x120 | a mp2 1ch 48000");
    row("12 fps", "WMV", "v 160x120 | a wmav2 1ch 48000");
    // Every sound track, in order, with its language and title, where the container takes more than one.
    row("two languages", "MKV", "v 160x120 | a aac 1ch 48000 eng | a aac 1ch 44100 deu Kommentar");
    row("two languages", "FLV", "v 160x120 | a aac 1ch 48000");
    // MOV expects "ger" where MKV expects "deu" for the same track.
    row("two languages", "MOV", "v 160x120 | a aac 1ch 48000 eng | a aac 1ch 44100 ger Kommentar");
    row("two languages", "AVI", "v 160x120 | a mp3 1ch 48000 | a mp3 1ch 44100 Kommentar");
    row("two languages", "MPEG", "v 160x120 | a mp2 1ch 48000 | a mp2 1ch 44100");
    row("two languages", "WMV", "v 160x120 | a wmav2 1ch 48000 eng | a wmav2 1ch 44100 ger");
    row("subtitles, chapters, font", "MKV",
        "v 160x120 | a aac 1ch 48000 | s subrip fre | t ttf | 2 chapters | title Holiday");
    row("subtitles, chapters, font", "FLV", "v 160x120 | a aac 1ch 48000 | title Holiday");
    row("subtitles, chapters, font", "MOV",
        "v 160x120 | a aac 1ch 48000 | s mov_text fra | 2 chapters | title Holiday");
    row("subtitles, chapters, font", "AVI", "v 160x120 | a mp3 1ch 48000 | title Holiday");
    // MPEG keeps only picture and sound: no subtitles, attachment, chapters or title.
    row("subtitles, chapters, font", "MPEG", "v 160x120 | a mp2 1ch 48000"); // room for neither
    row("subtitles, chapters, font", "WMV", "v 160x120 | a wmav2 1ch 48000 | 2 chapters | title Holiday");
    row("32 kHz sound", "MKV", "v 160x120 | a aac 1ch 32000");
    row("32 kHz sound", "FLV", "v 160x120 | a aac 1ch 32000");
    row("32 kHz sound", "MOV", "v 160x120 | a aac 1ch 32000");
    row("32 kHz sound", "AVI", "v 160x120 | a mp3 1ch 32000");
    row("32 kHz sound", "MPEG", "v 160x120 | a mp2 1ch 32000");
    row("32 kHz sound", "WMV", "v 160x120 | a wmav2 1ch 32000");
    // A master's PCM stays PCM where the container carries it.
    row("10-bit 4:2:2 master", "MKV", "v 160x120 | a pcm_s16le 1ch 48000");
    row("10-bit 4:2:2 master", "FLV", "v 160x120 | a mp3 1ch 44100");
    row("10-bit 4:2:2 master", "MOV", "v 160x120 | a pcm_s16le 1ch 48000");
    row("10-bit 4:2:2 master", "AVI", "v 160x120 | a pcm_s16le 1ch 48000");
    row("10-bit 4:2:2 master", "MPEG", "v 160x120 | a mp2 1ch 48000");
    row("10-bit 4:2:2 master", "WMV", "v 160x120 | a wmav2 1ch 48000");
    row("HEVC 10-bit, E-AC-3", "MKV", "v 160x120 | a eac3 1ch 48000");
    row("HEVC 10-bit, E-AC-3", "FLV", "v 160x120 | a mp3 1ch 44100");
    row("HEVC 10-bit, E-AC-3", "MOV", "v 160x120 | a eac3 1ch 48000");
    row("HEVC 10-bit, E-AC-3", "AVI", "v 160x120 | a mp3 1ch 48000");
    row("HEVC 10-bit, E-AC-3", "MPEG", "v 160x120 | a mp2 1ch 48000");
    row("HEVC 10-bit, E-AC-3", "WMV", "v 160x120 | a wmav2 1ch 48000");
    row("VP9 and Opus", "MKV", "v 160x120 | a opus 1ch 48000");
    row("VP9 and Opus", "FLV", "v 160x120 | a mp3 1ch 44100");
    row("VP9 and Opus", "MOV", "v 160x120 | a aac 1ch 48000");
    row("VP9 and Opus", "AVI", "v 160x120 | a mp3 1ch 48000");
    row("VP9 and Opus", "MPEG", "v 160x120 | a mp2 1ch 48000");
    row("VP9 and Opus", "WMV", "v 160x120 | a wmav2 1ch 48000");
    row("MPEG-2 TS, two AC-3", "MKV", "v 160x120 | a ac3 1ch 48000 eng | a ac3 1ch 48000 spa");
    row("MPEG-2 TS, two AC-3", "FLV", "v 160x120 | a mp3 1ch 44100");
    row("MPEG-2 TS, two AC-3", "MOV", "v 160x120 | a ac3 1ch 48000 eng | a ac3 1ch 48000 spa");
    row("MPEG-2 TS, two AC-3", "AVI", "v 160x120 | a ac3 1ch 48000 | a ac3 1ch 48000");
    row("MPEG-2 TS, two AC-3", "MPEG", "v 160x120 | a mp2 1ch 48000 | a mp2 1ch 48000");
    row("MPEG-2 TS, two AC-3", "WMV", "v 160x120 | a wmav2 1ch 48000 eng | a wmav2 1ch 48000 spa");

    // MP4 and WebM: the picture in the codec every browser plays, the sound copied where the
    // container takes its codec, text subtitles in the container's own kind.
    coded("phone", "MP4", "h264", "v 120x160 | a aac 1ch 48000 eng");
    // WebM expects the sound re-encoded as Opus, even from AAC.
    coded("phone", "WebM", "vp9", "v 120x160 | a opus 1ch 48000 eng");
    coded("surround", "MP4", "h264", "v 160x120 | a ac3 6ch 48000");
    coded("surround", "WebM", "vp9", "v 160x120 | a opus 6ch 48000");
    coded("12 fps", "MP4", "h264", "v 160x120 | a aac 1ch 48000");
    coded("12 fps", "WebM", "vp9", "v 160x120 | a opus 1ch 48000");
    coded("two languages", "MP4", "h264", "v 160x120 | a aac 1ch 48000 eng | a aac 1ch 44100 deu Kommentar");
    coded("two languages", "WebM", "vp9", "v 160x120 | a opus 1ch 48000 eng | a opus 1ch 48000 deu Kommentar");
    coded("subtitles, chapters, font", "MP4", "h264",
          "v 160x120 | a aac 1ch 48000 | s mov_text fre | 2 chapters | title Holiday");
    coded("subtitles, chapters, font", "WebM", "vp9",
          "v 160x120 | a opus 1ch 48000 | s webvtt fre | 2 chapters | title Holiday");
    coded("32 kHz sound", "MP4", "h264", "v 160x120 | a aac 1ch 32000");
    // Opus output is at 48000 Hz, so the 32 kHz input comes out at 48000.
    coded("32 kHz sound", "WebM", "vp9", "v 160x120 | a opus 1ch 48000");
    coded("10-bit 4:2:2 master", "MP4", "h264", "v 160x120 | a aac 1ch 48000");
    coded("10-bit 4:2:2 master", "WebM", "vp9", "v 160x120 | a opus 1ch 48000");
    coded("HEVC 10-bit, E-AC-3", "MP4", "h264", "v 160x120 | a eac3 1ch 48000");
    coded("HEVC 10-bit, E-AC-3", "WebM", "vp9", "v 160x120 | a opus 1ch 48000");
    coded("VP9 and Opus", "MP4", "h264", "v 160x120 | a opus 1ch 48000");
    coded("VP9 and Opus", "WebM", "vp9", "v 160x120 | a opus 1ch 48000");
    coded("MPEG-2 TS, two AC-3", "MP4", "h264", "v 160x120 | a ac3 1ch 48000 eng | a ac3 1ch 48000 spa");
    coded("MPEG-2 TS, two AC-3", "WebM", "vp9", "v 160x120 | a opus 1ch 48000 eng | a opus 1ch 48000 spa");
    // Inputs that are the same for MP4 and WebM, listed once for both.
    for (const auto& [format, picture] : { std::pair { "MP4", "h264" }, std::pair { "WebM", "vp9" } }) {
        coded("alpha", format, picture, "v 160x120");
        coded("single frame", format, picture, "v 160x120");
        // The 161x121 input is expected at 162x122, each side raised to an even number.
        coded("odd size", format, picture, "v 162x122");
        // A sound-only input fails with this reason in every format.
        row("sound only", format, "Error: no video stream");
    }

    // "Same as input": each file keeps its container, its picture's codec family and every stream
    // the container held.
    coded("phone", "Same as input", "h264", "v 120x160 | a aac 1ch 48000 eng");
    coded("surround", "Same as input", "h264", "v 160x120 | a ac3 6ch 48000");
    coded("12 fps", "Same as input", "h264", "v 160x120 | a aac 1ch 48000");
    coded("two languages", "Same as input", "h264", "v 160x120 | a aac 1ch 48000 eng | a aac 1ch 44100 deu Kommentar");
    coded("subtitles, chapters, font", "Same as input", "h264",
          "v 160x120 | a aac 1ch 48000 | s subrip fre | t ttf | 2 chapters | title Holiday");
    coded("32 kHz sound", "Same as input", "h264", "v 160x120 | a aac 1ch 32000");
    coded("10-bit 4:2:2 master", "Same as input", "prores", "v 160x120 | a pcm_s16le 1ch 48000");
    coded("HEVC 10-bit, E-AC-3", "Same as input", "hevc", "v 160x120 | a eac3 1ch 48000");
    coded("VP9 and Opus", "Same as input", "vp9", "v 160x120 | a opus 1ch 48000");
    coded("MPEG-2 TS, two AC-3", "Same as input", "mpeg2video",
          "v 160x120 | a ac3 1ch 48000 eng | a ac3 1ch 48000 spa");
    // Coded rows also check the sound: a track kept in the same codec must hold the input's exact
    // packets.
    coded("single frame", "Same as input", "h264", "v 160x120");
    coded("odd size", "Same as input", "h264", "v 162x122");
    // QuickTime animation has no encoder of its family here: MOV's usual codec.
    coded("alpha", "Same as input", "h264", "v 160x120");
    row("sound only", "Same as input", "Error: no video stream");

    // The same four inputs for the six formats that are not checked for a picture codec.
    for (const char* format : { "MKV", "FLV", "MOV", "AVI", "MPEG", "WMV" }) {
        row("alpha", format, "v 160x120");
        row("single frame", format, "v 160x120");
        row("odd size", format, "v 162x122");
        row("sound only", format, "Error: no video stream");
    }
}

void TestRealInputs::everyFormat()
{
    QFETCH(QString, input);
    QFETCH(QString, format);
    QFETCH(QString, streams);
    QFETCH(QString, picture);
    // An outcome missing from the map is default-constructed and fails the status checks below.
    const Outcome outcome = m_outcomes.value(input + QLatin1Char('|') + format);
    // An error row checks the status, the reason and that no output was named, and ends there.
    if (streams.startsWith(QLatin1String("Error: "))) {
        QCOMPARE(outcome.status, BatchEngine::statusError());
        // The reason must match the text after "Error: " exactly.
        QCOMPARE(QStringLiteral("Error: ") + outcome.reason, streams);
        QVERIFY(outcome.output.isEmpty());
        return;
    }
    // Status and reason are shown if the row did not finish OK.
    QVERIFY2(outcome.status == BatchEngine::statusOk(), qPrintable(outcome.status + QLatin1Char(' ') + outcome.reason));
    const QString source = m_inputs.value(input);
    // One probe serves the stream summary and the codec lists.
    const QJsonObject probe = probeJson(outcome.output);
    QCOMPARE(streamSummary(probe), streams);
    // Decoding the whole output catches damage that a probe of the headers would miss.
    QVERIFY2(decodesCleanly(outcome.output), qPrintable(outcome.output));
    if (!picture.isEmpty())
        QCOMPARE(codecsOf(probe, QStringLiteral("video")).value(0), picture);
    // "Same as input" must keep the input's extension and the container name ffprobe reports.
    if (format == QLatin1String("Same as input")) {
        QCOMPARE(QFileInfo(outcome.output).suffix(), QFileInfo(source).suffix());
        QCOMPARE(formatName(outcome.output), formatName(source));
    }
    if (!picture.isEmpty()) {
        // Sound of a codec the container takes is copied: the very packets of the input.
        const QStringList from = sourceFacts(input).soundCodecs;
        // Tracks are paired by index up to the shorter list, so where FLV keeps only the first of
        // two tracks only that one is compared.
        const QStringList to = codecsOf(probe, QStringLiteral("audio"));
        for (int i = 0; i < to.size() && i < from.size(); ++i) {
            // Equal codec names mean the track was copied; a re-encoded track is not checked here.
            if (to.at(i) == from.at(i))
                QCOMPARE(soundPackets(outcome.output, i), sourceFacts(input).packets(source, i));
        }
    }
    // Checked on the extension, so "Same as input" rows of an MP4 input are held to it too.
    if (QFileInfo(outcome.output).suffix() == QLatin1String("mp4")) {
        // The index comes before the media data, so playing can begin while the file downloads.
        const QStringList boxes = topBoxes(outcome.output);
        // The list must hold both boxes with moov first; the list is printed on failure.
        QVERIFY2(boxes.contains(QLatin1String("moov")) && boxes.contains(QLatin1String("mdat"))
                     && boxes.indexOf(QLatin1String("moov")) < boxes.indexOf(QLatin1String("mdat")),
                 qPrintable(boxes.join(QLatin1Char(' '))));
    }

    double inRate = 0.0;
    double outRate = 0.0;
    // The input's length in seconds from decoded frames, computed once per input.
    const double expected = sourceFacts(input).seconds;
    inRate = sourceFacts(input).rate;
    // The output is measured the same way, by decoding and counting frames.
    const double got = pictureSeconds(outcome.output, &outRate);
    // Allowed error is two input frames or 5 % of the length, whichever is larger. For 2 s at 25
    // fps: max(0.08, 0.1) = 0.1 s; at 12 fps: max(0.167, 0.1) = 0.167 s; for one frame of 0.04 s:
    // max(0.08, 0.002) = 0.08 s.
    QVERIFY2(std::abs(got - expected) <= std::max(2.0 / inRate, 0.05 * expected),
             qPrintable(QStringLiteral("%1 s against %2 s").arg(got).arg(expected)));
    // H.264 outputs play everywhere: 4:2:0, deeper sources kept at 10 bits.
    if (format == QLatin1String("MKV") || format == QLatin1String("MOV") || format == QLatin1String("MP4")) {
        // Re-probes only the first video stream, for its pixel format and profile.
        const QJsonObject v = probeJson(outcome.output, { QStringLiteral("-select_streams"), QStringLiteral("v:0") })
                                  .value(QStringLiteral("streams"))
                                  .toArray()
                                  .at(0)
                                  .toObject();
        // The two 10-bit inputs; every other input is expected at 8 bits.
        const bool deep
            = input == QLatin1String("10-bit 4:2:2 master") || input == QLatin1String("HEVC 10-bit, E-AC-3");
        // 4:2:0 at 10 bits for the deep inputs, even for the 4:2:2 master.
        QCOMPARE(v.value(QStringLiteral("pix_fmt")).toString(),
                 deep ? QStringLiteral("yuv420p10le") : QStringLiteral("yuv420p"));
        // Profile names as ffprobe reports them for H.264.
        QCOMPARE(v.value(QStringLiteral("profile")).toString(),
                 deep ? QStringLiteral("High 10") : QStringLiteral("High"));
    }
}

// Both inputs carry AAC sound, so the delay between sound and picture is present in each.
void TestRealInputs::everyFrameOnce_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("format");
    // In an MKV with AAC sound, the picture starts 21 ms after the sound (the encoder's priming).
    // MPEG is left out: its streams hold a constant rate from their start, by repeating a frame.
    for (const char* input : { "two languages", "phone" }) {
        // Every format but MPEG: 8 formats for each of the 2 inputs, 16 rows.
        for (const QString& format : formats) {
            if (format != QLatin1String("MPEG"))
                QTest::addRow("%s %s", input, qPrintable(format)) << QString::fromLatin1(input) << format;
        }
    }
}

// The picture keeps its frames: none repeated to fill the moment before it starts, none dropped.
void TestRealInputs::everyFrameOnce()
{
    // Uses the outcomes stored by initTestCase; no batch runs here.
    QFETCH(QString, input);
    QFETCH(QString, format);
    const Outcome outcome = m_outcomes.value(input + QLatin1Char('|') + format);
    QVERIFY2(outcome.status == BatchEngine::statusOk(), qPrintable(outcome.status + QLatin1Char(' ') + outcome.reason));
    double start = 0;
    // The input's decoded frame count, 50 for a 2-second 25 fps picture.
    const int frames = pictureFrames(m_inputs.value(input), &start);
    // Guards the fixture: if this input's picture stopped starting late, the row would pass
    // without testing the delay.
    if (input == QLatin1String("two languages"))
        QVERIFY2(start > 0.01, "the fixture's picture no longer starts after its sound");
    // The same count in the output means no frame was repeated to fill the start and none was
    // dropped.
    QCOMPARE(pictureFrames(outcome.output), frames);
}

void TestRealInputs::fullDiskKeepsOlderOutput()
{
    // A small disk of its own, so running out of space touches nothing else.
    const QString disk = m_dir.filePath(QStringLiteral("disk"));
    const SmallDisk small(disk, QStringLiteral("2m"));
    // Skipped where SmallDisk cannot be set up, with its error as the reason.
    if (!small.error().isEmpty())
        QSKIP(qPrintable(small.error()));

    // An older file kept at languages.mkv inside the destination; the test checks it survives the
    // failed run.
    const QString older = disk + QStringLiteral("/languages.mkv");
    QVERIFY(QFile::copy(m_inputs.value(QStringLiteral("two languages")), older));
    // Its bytes, to compare after the failed run.
    const QByteArray olderBytes = fileBytes(older);
    // Fill the disk but for a little room: the new output begins to be written, and cannot end.
    QFile filler(disk + QStringLiteral("/filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    // Writes 4 KiB blocks until a write or a flush falls short, meaning the disk is full.
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) { }
    // Closed before resizing so all written blocks are on disk.
    filler.close();
    // Shrinks the filler by 48 × 1024 = 49,152 bytes, leaving that much room; qMax keeps the size
    // from going below 0.
    QVERIFY(filler.resize(qMax<qint64>(0, filler.size() - 48 * 1024)));

    BatchEngine engine;
    // Tells the engine where the test binaries and their tools are.
    engine.setProgramFolder(testpaths::binDir());
    WatermarkSettings s;
    s.text = QStringLiteral("Lumetta");
    s.destination = disk;
    // The lambda holds its own copy of the settings, so it stays valid for the engine's life.
    engine.setSettingsProvider([s] { return s; });
    // One row for the two-language input; the returned id is used to read its status and reason.
    const int id = engine.appendRow(m_inputs.value(QStringLiteral("two languages")));
    // Made before start() so the signal cannot be missed.
    QSignalSpy finished(&engine, &BatchEngine::batchFinished);
    QVERIFY(engine.start());
    // Waits at most 60000 ms for the batch to finish.
    QVERIFY(finished.wait(60000));
    QCOMPARE(engine.rowStatus(id), BatchEngine::statusError());
    // The reason is the operating system's text for a full disk.
    QCOMPARE(engine.rowReason(id), QStringLiteral("No space left on device"));
    // The older file must be unchanged byte for byte.
    QCOMPARE(fileBytes(older), olderBytes);
    // Only the filler and the older file remain: no partial or temporary output is left behind.
    QCOMPARE(entries(disk), (QStringList { QStringLiteral("filler"), QStringLiteral("languages.mkv") }));
}

void TestRealInputs::sideSurroundKeepsItsLayout_data()
{
    // Only formats whose sound is encoded as AAC.
    QTest::addColumn<QString>("format");
    // FLAC is encoded anew as AAC here, whose encoder takes 5.1 with back channels only.
    QTest::newRow("MOV") << "MOV";
    QTest::newRow("MP4") << "MP4";
}

void TestRealInputs::sideSurroundKeepsItsLayout()
{
    // Each format gets its own folder, input and batch, apart from the shared outcomes.
    QFETCH(QString, format);
    const QString folder = m_dir.filePath(QStringLiteral("side-") + format);
    QVERIFY(QDir().mkpath(folder));
    // An MKV input, since the FLAC sound is written into it.
    const QString input = QDir(folder).filePath(QStringLiteral("side.mkv"));
    // 5.1(side) layout, each of the six channels a copy of the tone, stored as FLAC.
    QVERIFY(ffmpeg(lavfi(picture)
                   + lavfi(sine(48000) + QStringLiteral(",pan=5.1(side)|c0=c0|c1=c0|c2=c0|c3=c0|c4=c0|c5=c0"))
                   + QStringList { QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-c:a"),
                                   QStringLiteral("flac"), QStringLiteral("file:") + input })
                .exitCode
            == 0);
    WatermarkSettings s;
    s.text = QStringLiteral("Test");
    s.formatText = format;
    s.destination = folder;
    // A batch with this single input, keyed "side".
    const Outcome outcome
        = batchrun::stampAll({ { QStringLiteral("side"), input } }, s, 120000).value(QStringLiteral("side"));
    // On failure the batch's reason is shown.
    QVERIFY2(outcome.status == QLatin1String("OK"), qPrintable(outcome.reason));
    // Prints codec, channels and layout of each audio stream as CSV without section names, one
    // line per stream.
    const Result r
        = run(QStringLiteral("ffprobe"),
              { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("a"),
                QStringLiteral("-show_entries"), QStringLiteral("stream=codec_name,channels,channel_layout"),
                QStringLiteral("-of"), QStringLiteral("csv=p=0"), QStringLiteral("file:") + outcome.output });
    // Six channels in the plain 5.1 layout: the side channels are carried as back channels, not
    // dropped or mixed down.
    QCOMPARE(QString::fromUtf8(r.out).trimmed(), QStringLiteral("aac,6,5.1"));
}

// Runs with a QCoreApplication, without a GUI, as no widgets are needed.
QTEST_GUILESS_MAIN(TestRealInputs)
#include "tst_realinputs.moc"
