#include "engine/batchinputs.h"
#include "engine/commandplanner.h"
#include "engine/recipients.h"
#include "testpaths.h"
#include "videotools.h"

#include <QTemporaryDir>
#include <QTest>

using namespace videotools;

// Rows of values written as plain literals.
static QList<QStringList> table(std::initializer_list<std::initializer_list<const char*>> rows)
{
    QList<QStringList> out;
    for (const auto& row : rows) {
        QStringList values;
        for (const char* v : row)
            values << QString::fromUtf8(v);
        out << values;
    }
    return out;
}

// The recipients list as a user's spreadsheet writes it, and each value stamped and named as typed.
class TestRecipients : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reads_data();
    void reads();
    void refusesWithAClearMessage_data();
    void refusesWithAClearMessage();
    void writesWhatItReads();
    void namesStayInTheFolder_data();
    void namesStayInTheFolder();
    void seedsDifferPerRecipient();
    void shardsShareTheCopiesOnce_data();
    void shardsShareTheCopiesOnce();
    void valuesStampedLiterally_data();
    void valuesStampedLiterally();
};

void TestRecipients::reads_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<QStringList>>("rows");
    const QStringList two { QStringLiteral("email"), QStringLiteral("Company") };
    QTest::newRow("plain") << QByteArray("email,Company\na@x.org,Acme\n") << two
                           << table({ { "a@x.org", "Acme" } });
    QTest::newRow("quotes, comma and line break inside")
        << QByteArray("email,Company\n\"b@x.org\",\"Acme, \"\"The\"\" Studio\nFloor 2\"\n") << two
        << table({ { "b@x.org", "Acme, \"The\" Studio\nFloor 2" } });
    QTest::newRow("byte-order mark and CRLF") << QByteArray("\xef\xbb\xbf" "email,Company\r\nc@x.org,Beta\r\n") << two
                                              << table({ { "c@x.org", "Beta" } });
    QTest::newRow("semicolons when the first line has no comma")
        << QByteArray("email;Company\nd@x.org;Gamma, Inc.\n") << two
        << table({ { "d@x.org", "Gamma, Inc." } });
    QTest::newRow("commas when the first line has one")
        << QByteArray("email,Company\ne@x.org,Delta; Sons\n") << two
        << table({ { "e@x.org", "Delta; Sons" } });
    QTest::newRow("no line end at the end, blank lines, a short row")
        << QByteArray("email,Company\n\nf@x.org\n\ng@x.org,Eta") << two
        << table({ { "f@x.org", "" }, { "g@x.org", "Eta" } });
    QTest::newRow("one field") << QByteArray("email\nh@x.org\n") << QStringList { QStringLiteral("email") }
                               << table({ { "h@x.org" } });
    QTest::newRow("values kept as typed") << QByteArray("email,Company\n' rm -rf ~; ',%{pts}\\\n")
                                          << two << table({ { "' rm -rf ~; '", "%{pts}\\" } });
}

void TestRecipients::reads()
{
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, names);
    QFETCH(QList<QStringList>, rows);
    QString error;
    const auto list = Recipients::parse(csv, QStringLiteral("r.csv"), &error);
    QVERIFY2(list, qPrintable(error));
    QCOMPARE(list->names, names);
    QCOMPARE(list->rows, rows);
}

void TestRecipients::refusesWithAClearMessage_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << QByteArray() << "The recipients file \"r.csv\" is empty";
    QTest::newRow("only blank lines and a mark") << QByteArray("\xef\xbb\xbf\r\n\n") << "is empty";
    QTest::newRow("only quoted blank lines") << QByteArray("\"\"\n\"\"\r\n") << "is empty";
    QTest::newRow("header only") << QByteArray("email,Company\r\n")
                                 << "names the fields (email, Company) but lists no recipient";
    QTest::newRow("quote never closed") << QByteArray("email\n\"a@x.org\nb@x.org\n") << "line 2 that never closes";
    QTest::newRow("text after a closing quote") << QByteArray("email\n\"a\"b\n") << "after a closing quote on line 2";
    QTest::newRow("more values than fields") << QByteArray("email\na,b\n") << "2 values for recipient 1";
    QTest::newRow("unnamed field") << QByteArray("email,,x\na\n") << "no name for field 2";
    QTest::newRow("field twice") << QByteArray("email,email\na,b\n") << "\"email\" twice";
}

void TestRecipients::refusesWithAClearMessage()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, message);
    QString error;
    QVERIFY(!Recipients::parse(csv, QStringLiteral("r.csv"), &error));
    QVERIFY2(error.contains(message), qPrintable(error));
}

void TestRecipients::writesWhatItReads()
{
    Recipients list;
    list.names = QStringList { QStringLiteral("email"), QStringLiteral("note") };
    list.rows = table({ { "a@x.org", "Acme, \"The\"\r\nStudio; 2" }, { "b@x.org", "" } });
    QString error;
    const auto back = Recipients::parse(list.toCsv(), QStringLiteral("r.csv"), &error);
    QVERIFY2(back, qPrintable(error));
    QCOMPARE(back->names, list.names);
    QCOMPARE(back->rows, list.rows);
}

void TestRecipients::namesStayInTheFolder_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("climbs out") << "../../etc/x";
    QTest::newRow("absolute") << "/etc/passwd";
    QTest::newRow("backslashes") << "..\\..\\Windows\\x";
    QTest::newRow("dots only") << "..";
    QTest::newRow("three dots") << "...";
    QTest::newRow("control characters") << "a\nb\tc\x01";
    QTest::newRow("drive") << "C:x";
}

void TestRecipients::namesStayInTheFolder()
{
    QFETCH(QString, value);
    const QString safe = Recipients::nameSafe(value);
    QVERIFY(!safe.contains(QLatin1Char('/')) && !safe.contains(QLatin1Char('\\')));
    QVERIFY(!safe.contains(QLatin1String("..")));
    for (const QChar c : safe)
        QVERIFY(c.unicode() >= 0x20 && c != QLatin1Char(':'));
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).absoluteFilePath(QStringLiteral("clip - ") + safe + QStringLiteral(".mkv"));
    QCOMPARE(QFileInfo(QDir::cleanPath(path)).absolutePath(), QDir(dir.path()).absolutePath());
}

void TestRecipients::seedsDifferPerRecipient()
{
    Recipients list;
    list.names = QStringList { QStringLiteral("email") };
    list.rows = table({ { "a@x.org" }, { "b@x.org" } });
    QCOMPARE(Recipients::seedFor(1, list.fields(0)), Recipients::seedFor(1, list.fields(0)));
    QVERIFY(Recipients::seedFor(1, list.fields(0)) != Recipients::seedFor(1, list.fields(1)));
    QVERIFY(Recipients::seedFor(1, list.fields(0)) != Recipients::seedFor(2, list.fields(0)));
}

void TestRecipients::shardsShareTheCopiesOnce_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("tasks");
    QTest::newRow("one file, 200 recipients, 8 tasks") << 1 << 200 << 8;
    QTest::newRow("3 files, 5 recipients, 4 tasks") << 3 << 5 << 4;
    QTest::newRow("more tasks than copies") << 2 << 2 << 7;
    QTest::newRow("one task") << 2 << 3 << 1;
}

void TestRecipients::shardsShareTheCopiesOnce()
{
    QFETCH(int, files);
    QFETCH(int, copies);
    QFETCH(int, tasks);
    QStringList paths;
    for (int i = files; i > 0; --i)
        paths << QStringLiteral("/v/clip%1.mp4").arg(i);
    QMultiHash<QString, int> seen;
    for (int k = 0; k < tasks; ++k) {
        const auto part = BatchInputs::selectCopies(paths, QStringLiteral("/"), { k, tasks }, copies);
        // Evenly: no task takes more than its share, rounded up.
        QVERIFY(part.size() <= (files * copies + tasks - 1) / tasks);
        for (const auto& [path, r] : part)
            seen.insert(path, r);
    }
    QCOMPARE(seen.size(), files * copies);
    for (const QString& p : paths) {
        QList<int> rs = seen.values(p);
        std::sort(rs.begin(), rs.end());
        QList<int> all;
        for (int r = 0; r < copies; ++r)
            all << r;
        QCOMPARE(rs, all);
    }
}

void TestRecipients::valuesStampedLiterally_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("shell") << "'; rm -rf ~; '";
    QTest::newRow("expansion") << "%{pts}";
    QTest::newRow("backslash") << "\\";
    QTest::newRow("graph syntax") << "a,b;[c]:d=e";
}

// {email} in the text is the recipient's value, drawn as the same value read from a file draws it.
void TestRecipients::valuesStampedLiterally()
{
    QFETCH(QString, value);
    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("clip.mp4"));
    QVERIFY(makeClip(clip, 1, QStringLiteral("320x96"), 2));
    const MediaInfo info = MediaProbe::probe(clip);
    const QString font = testpaths::binDir() + QStringLiteral("/Font.ttf");
    WatermarkSettings s;
    s.text = QStringLiteral("To {email}");
    s.fontFileName = font;
    s.fontSize = 16;
    StampContext context = StampContext::forInput(clip);
    context.pictureIn = QStringLiteral("[wm_in]");
    context.pictureOut = QStringLiteral("[wm_out]");
    context.recipient = { { QStringLiteral("email"), value } };
    const WatermarkPiece piece = StampFilter::watermarkPiece(StampFilter::plan(s, context));
    const EncodePlan plan = CommandPlanner::planFrame(info, clip, 0, QStringLiteral("pipe:1"), formatOf(s), piece,
                                                      QStringLiteral("rgb24"));
    QVERIFY(plan.error.isEmpty());
    QStringList arguments = plan.arguments;
    arguments.last() = QStringLiteral("pipe:1");
    const Result stamped = run(QStringLiteral("ffmpeg"), arguments);
    QCOMPARE(stamped.exitCode, 0);

    const QString textFile = dir.filePath(QStringLiteral("text.txt"));
    writeFile(textFile, (QStringLiteral("To ") + value).toUtf8());
    const Result reference = ffmpeg(
        { QStringLiteral("-i"), QStringLiteral("file:") + clip, QStringLiteral("-vf"),
          QStringLiteral("drawtext=fontsize=16:box=1:fontfile=%1:textfile=%2:expansion=none:x=1:y=1").arg(font, textFile),
          QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-f"), QStringLiteral("rawvideo"),
          QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"), QStringLiteral("pipe:1") });
    QCOMPARE(reference.exitCode, 0);
    QVERIFY(!stamped.out.isEmpty());
    QVERIFY(stamped.out == reference.out);
}

QTEST_GUILESS_MAIN(TestRecipients)
#include "tst_recipients.moc"
