#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <functional>

// The source tree as its units (a header and its source, "services/newversion") and what each
// includes: no unit may reach itself again, so each one can be read, changed and tested on top of
// those below it.
class TestIncludeCycles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noUnitReachesItself_data();
    void noUnitReachesItself();
};

namespace {

using Graph = QHash<QString, QSet<QString>>;

Graph readTree(const QString& root)
{
    Graph graph;
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\\.h\""),
                                            QRegularExpression::MultilineOption);
    QDirIterator it(root, { QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        const QString unit = relative.left(relative.lastIndexOf(QLatin1Char('.')));
        const QString folder = unit.contains(QLatin1Char('/')) ? unit.section(QLatin1Char('/'), 0, -2) : QString();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QSet<QString>& edges = graph[unit];
        auto matches = include.globalMatch(QString::fromUtf8(file.readAll()));
        while (matches.hasNext()) {
            QString target = matches.next().captured(1);
            // A bare name is the folder's own; others are named from the tree's root.
            if (!target.contains(QLatin1Char('/')) && !folder.isEmpty())
                target = folder + QLatin1Char('/') + target;
            if (target != unit)
                edges.insert(target);
        }
    }
    return graph;
}

// The first cycle found, as its units in order ("a -> b -> a"); empty when there is none.
QString findCycle(const Graph& graph)
{
    QHash<QString, int> state; // 1 on the path being walked, 2 done
    QStringList path;
    std::function<QString(const QString&)> visit = [&](const QString& unit) -> QString {
        state[unit] = 1;
        path << unit;
        for (const QString& next : graph.value(unit)) {
            if (!graph.contains(next))
                continue; // another folder's, a library's, or one the build generates
            if (state.value(next) == 1)
                return (path.mid(path.indexOf(next)) << next).join(QStringLiteral(" -> "));
            if (state.value(next) == 0) {
                if (const QString found = visit(next); !found.isEmpty())
                    return found;
            }
        }
        path.removeLast();
        state[unit] = 2;
        return QString();
    };
    QStringList units = graph.keys();
    units.sort();
    for (const QString& unit : units) {
        if (state.value(unit) == 0) {
            if (const QString found = visit(unit); !found.isEmpty())
                return found;
        }
    }
    return QString();
}

} // namespace

void TestIncludeCycles::noUnitReachesItself_data()
{
    QTest::addColumn<QString>("folder");
    const QDir root(QStringLiteral(LUMETTA_SOURCE_DIR "/src"));
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        QTest::newRow(qPrintable(folder)) << folder;
}

void TestIncludeCycles::noUnitReachesItself()
{
    QFETCH(QString, folder);
    const Graph tree = readTree(QStringLiteral(LUMETTA_SOURCE_DIR "/src"));
    // Within one folder: a circle across folders would break their order, which ARCHITECTURE.md keeps.
    Graph graph;
    for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
        if (it.key().startsWith(folder + QLatin1Char('/')))
            graph.insert(it.key(), it.value());
    }
    QVERIFY(!graph.isEmpty());
    const QString cycle = findCycle(graph);
    QEXPECT_FAIL("engine", "outputpath and outputformats still include each other", Continue);
    QVERIFY2(cycle.isEmpty(), qPrintable(QStringLiteral("included in a circle: ") + cycle));
}

QTEST_GUILESS_MAIN(TestIncludeCycles)
#include "tst_includecycles.moc"
