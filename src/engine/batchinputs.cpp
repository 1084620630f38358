/*
 * Turns the inputs of a command-line batch into the list of paths one task works on. parseList
 * splits a list file into paths, and parseShard reads a "K/N" shard or, for "auto", a Slurm array
 * task's variables. select makes the paths absolute and cleaned, drops repeats, and with a shard
 * keeps every count-th of the sorted whole. selectCopies uses select without a shard to remove
 * repeats, then expands each path into one copy per recipient and gives each task an even run of
 * those copies.
 */
#include "batchinputs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <algorithm>

QStringList BatchInputs::parseList(const QByteArray& bytes)
{
    QStringList paths;
    qsizetype start = 0;
    // Each pass takes the bytes up to the next '\n', or up to the end, so a last line without a
    // line end is still read.
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        qsizetype stop = end;
        // Only a non-empty line loses its trailing '\r'; a line holding nothing but "\r" becomes
        // empty and is skipped below.
        if (stop > start && bytes.at(stop - 1) == '\r')
            --stop;
        if (stop > start)
            paths.append(QFile::decodeName(bytes.mid(start, stop - start)));
        start = end + 1;
    }
    return paths;
}

static std::optional<int> wholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // A leading '+', which toInt accepts, is refused, so "+1/4" is not taken as a shard.
    if (!ok || text.trimmed().startsWith(QLatin1Char('+')))
        return std::nullopt;
    return value;
}

std::optional<BatchInputs::Shard> BatchInputs::parseShard(const QString& text, const QProcessEnvironment& environment,
                                                          QString* error)
{
    Shard shard;
    if (text == QLatin1String("auto")) {
        const QString id = environment.value(QStringLiteral("SLURM_ARRAY_TASK_ID"));
        const QString count = environment.value(QStringLiteral("SLURM_ARRAY_TASK_COUNT"));
        if (id.isEmpty() || count.isEmpty()) {
            *error = QCoreApplication::translate(
                "BatchInputs",
                "--shard auto needs SLURM_ARRAY_TASK_ID and SLURM_ARRAY_TASK_COUNT (run it as a "
                "Slurm array task, or give --shard K/N).");
            return std::nullopt;
        }
        // An array numbered from 1 (--array=1-4) is as good as one numbered from 0.
        const auto first = wholeNumber(environment.value(QStringLiteral("SLURM_ARRAY_TASK_MIN"), QStringLiteral("0")));
        const auto k = wholeNumber(id);
        const auto n = wholeNumber(count);
        // A gapped array such as --array=0,5 has COUNT 2; task 5 gives 5 - 0 >= 2 and is refused.
        if (!first || !k || !n || *n < 1 || *k - *first < 0 || *k - *first >= *n) {
            *error = QCoreApplication::translate(
                         "BatchInputs",
                         "--shard auto cannot use array task %1 of %2 (from %3): submit the array with "
                         "consecutive task numbers, as --array=0-%4.")
                         .arg(id, count, environment.value(QStringLiteral("SLURM_ARRAY_TASK_MIN"), QStringLiteral("0")))
                         .arg(qMax(0, n.value_or(1) - 1));
            return std::nullopt;
        }
        shard.index = *k - *first;
        shard.count = *n;
        return shard;
    }
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    // Text without a slash gives neither K nor N, so it takes the error path below.
    const auto k = slash < 0 ? std::nullopt : wholeNumber(text.left(slash));
    const auto n = slash < 0 ? std::nullopt : wholeNumber(text.mid(slash + 1));
    if (!k || !n || *n < 1 || *k < 0 || *k >= *n) {
        *error = QCoreApplication::translate("BatchInputs", "--shard must be K/N with 0 <= K < N, or auto, not '%1'.")
                     .arg(text);
        return std::nullopt;
    }
    shard.index = *k;
    shard.count = *n;
    return shard;
}

QStringList BatchInputs::select(const QStringList& paths, const QString& base, const Shard& shard)
{
    const QDir dir(base);
    QStringList unique;
    QSet<QString> seen;
    for (const QString& path : paths) {
        const QString absolute = QDir::cleanPath(dir.absoluteFilePath(path));
        if (!seen.contains(absolute)) {
            seen.insert(absolute);
            unique.append(absolute);
        }
    }
    // Without a real shard, every path is kept, in the order first seen.
    if (shard.count <= 1)
        return unique;
    QStringList sorted = unique;
    // Sorting makes each task's part independent of the order it was given the paths. For example,
    // sorted a,b,c,d,e with shard 1/2 keeps b and d.
    std::sort(sorted.begin(), sorted.end());
    QSet<QString> mine;
    for (qsizetype i = shard.index; i < sorted.size(); i += shard.count)
        mine.insert(sorted.at(i));
    QStringList taken;
    // The kept paths stay in their first-seen order, not the sorted one.
    for (const QString& path : std::as_const(unique)) {
        if (mine.contains(path))
            taken.append(path);
    }
    return taken;
}

QList<std::pair<QString, int>> BatchInputs::selectCopies(const QStringList& paths, const QString& base,
                                                         const Shard& shard, int copies)
{
    const QStringList unique = select(paths, base, Shard());
    QStringList sorted = unique;
    std::sort(sorted.begin(), sorted.end());
    QHash<QString, qsizetype> rank;
    for (qsizetype i = 0; i < sorted.size(); ++i)
        rank.insert(sorted.at(i), i);
    // The counts are 64-bit, so that position * count cannot overflow; count is at least 1.
    const qint64 count = qMax(1, shard.count);
    const qint64 total = qint64(unique.size()) * copies;
    QList<std::pair<QString, int>> taken;
    for (const QString& path : unique) {
        for (int r = 0; r < copies; ++r) {
            // In runs of whole positions: a file's copies go to as few tasks as can share them
            // evenly, so that few tasks encode the file (twice, when its copies are assembled).
            if ((rank.value(path) * copies + r) * count / total == shard.index)
                taken.append({ path, r });
        }
    }
    return taken;
}
