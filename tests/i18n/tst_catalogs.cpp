// The shipped catalogues: complete against the sources, and each translation keeps what the program
// fills in or reads from it (placeholders, the mnemonic, the spaces a text is joined with).
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One catalogue entry: the context it belongs to, its source text, the translation's type
// attribute and the translated text or texts.
struct Message
{
    QString context;
    QString source;
    QString type; // the translation's type attribute: empty when finished
    // Holds one entry per numerusform for a plural message, otherwise exactly one entry with the
    // translation's text, which may be empty.
    QStringList translations;
};

// Streams the .ts XML and remembers the last context name, copying it into each message. If the
// file cannot be opened, it sets error and returns an empty list. On malformed XML it returns the
// messages read so far and sets error. The error pointer is written to directly, so it must not be
// null.
QList<Message> readCatalogue(const QString& path, QString* error)
{
    QFile file(path);
    QList<Message> messages;
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Each message starts from scratch, so no source or translation carries over from the
            // previous one.
            current = Message { context, {}, {}, {} };
        } else if (xml.name() == QLatin1String("source")) {
            // IncludeChildElements keeps the text of nested elements inside a source instead of
            // stopping with an error.
            current.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == QLatin1String("translation")) {
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            QString text;
            bool forms = false;
            // Reads up to the closing translation tag. Loose text is joined together until the
            // first numerusform appears; after that it is ignored, so whitespace between forms
            // never becomes part of a translation.
            while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                    forms = true;
                    current.translations.append(xml.readElementText());
                } else if (xml.isCharacters() && !forms) {
                    text += xml.text();
                }
            }
            if (!forms)
                current.translations.append(text);
            // A message is added only when its translation element is read, so a message without
            // one never reaches the list.
            messages.append(current);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

QString cataloguePath(const QString& language)
{
    // For "de", this gives LUMETTA_SOURCE_DIR followed by /translations/lumetta_de.ts.
    return QStringLiteral(LUMETTA_SOURCE_DIR "/translations/lumetta_%1.ts").arg(language);
}

// %1..%99 and %n, as a set: a translation may reorder them but not drop or add one.
QSet<QString> placeholders(const QString& text)
{
    // The whole marker is taken, so "%10" counts as one placeholder, not "%1" followed by "0".
    // "Saved %1 of %n" gives {"%1", "%n"}.
    static const QRegularExpression marker(QStringLiteral("%(\\d+|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& m : marker.globalMatch(text))
        found.insert(m.captured(0));
    return found;
}

int mnemonics(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("&[^&\\s]"));
    // Removing "&&" (a literal ampersand) first means "Save && &Quit" counts 1. "Tom & Jerry"
    // counts 0 because a space follows the ampersand.
    return int(QString(text).remove(QStringLiteral("&&")).count(marker));
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void complete_data();
    void complete();
    void translationsKeepWhatTheProgramNeeds_data();
    void translationsKeepWhatTheProgramNeeds();
};

void TestCatalogues::complete_data()
{
    QTest::addColumn<QString>("language");
    // LUMETTA_LANGUAGES is a comma-separated list, and each language gets one row.
    for (const QString& language : QStringLiteral(LUMETTA_LANGUAGES).split(QLatin1Char(',')))
        QTest::newRow(qPrintable(language)) << language;
}

// lupdate run over the sources into a copy of the catalogue leaves nothing unfinished and nothing
// vanished: every text a person reads has its translation, and no translation is left over.
void TestCatalogues::complete()
{
    QFETCH(QString, language);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QFileInfo(cataloguePath(language)).fileName());
    QVERIFY(QFile::copy(cataloguePath(language), copy));
    QProcess lupdate;
    // lupdate rewrites only the temporary copy. With "-locations none" it adds no source
    // references. New texts come back marked unfinished and dropped ones marked vanished, and
    // either shows up as a non-empty type.
    lupdate.start(QStringLiteral(LUMETTA_LUPDATE),
                  { QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                    QStringLiteral(LUMETTA_SOURCE_DIR "/src"), QStringLiteral("-ts"), copy });
    // The run may take up to two minutes.
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());

    QString error;
    const QList<Message> messages = readCatalogue(copy, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    QStringList open;
    for (const Message& m : messages) {
        if (!m.type.isEmpty())
            open.append(QStringLiteral("%1 (%2): %3").arg(m.type, m.context, m.source.left(60)));
    }
    // The failure message gives the count and at most the first five entries.
    QVERIFY2(open.isEmpty(),
             qPrintable(QStringLiteral("%1 entries to do, the first: %2")
                            .arg(open.size())
                            .arg(open.mid(0, 5).join(QStringLiteral("; ")))));
}

void TestCatalogues::translationsKeepWhatTheProgramNeeds_data()
{
    // Uses the same rows as complete, plus a row for "en".
    complete_data();
    QTest::newRow("en") << QStringLiteral("en");
}

void TestCatalogues::translationsKeepWhatTheProgramNeeds()
{
    QFETCH(QString, language);
    QString error;
    // Reads the shipped file itself, not a copy run through lupdate.
    const QList<Message> messages = readCatalogue(cataloguePath(language), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList wrong;
    for (const Message& m : messages) {
        for (const QString& t : m.translations) {
            // Empty translations are skipped, so front() and back() below are only called on text.
            if (t.isEmpty())
                continue;
            const QString where = QStringLiteral("%1: \"%2\" -> \"%3\"").arg(m.context, m.source, t);
            // Compared as sets, so "%2 %1" matches a source with "%1 %2".
            if (placeholders(t) != placeholders(m.source))
                wrong << QStringLiteral("placeholders differ in ") + where;
            if (mnemonics(m.source) != mnemonics(t))
                wrong << QStringLiteral("mnemonic missing or doubled in ") + where;
            // Texts joined to others keep their spaces and line breaks at either end; Chinese and
            // Japanese full-width punctuation carries its own space.
            const bool fullWidthEnd = (t.back().unicode() >= 0x3000 && t.back().unicode() <= 0x303f)
                || (t.back().unicode() >= 0xff00 && t.back().unicode() <= 0xffef);
            // A source "Name: " translated as "名前：" passes, because U+FF1A falls in the
            // 0xff00–0xffef range.
            if (m.source.front().isSpace() != t.front().isSpace()
                || (m.source.back().isSpace() != t.back().isSpace() && !fullWidthEnd))
                wrong << QStringLiteral("leading or trailing space differs in ") + where;
        }
    }
    // Every mismatch in the catalogue is reported at once.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogs.moc"
