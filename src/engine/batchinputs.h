#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// The inputs of a command-line batch: paths named on the command line and in a list file, made
// absolute, without repeats, and cut down to one shard when many machines share the work.
class BatchInputs
{
public:
    struct Shard
    {
        int index = 0;
        int count = 1;
    };

    // One path per line of a list file. A line may hold any character but a line end ("\n", or
    // "\r\n" from a list written on Windows); empty lines are skipped.
    static QStringList parseList(const QByteArray& bytes);

    // "K/N" with 0 <= K < N, or "auto": K and N from a Slurm array task's variables. Empty with
    // *error set when the text or the variables do not give a shard.
    static std::optional<Shard> parseShard(const QString& text, const QProcessEnvironment& environment, QString* error);

    // The paths made absolute against base and cleaned, each once, in their first order; with a
    // shard, only those whose position in the sorted whole, modulo count, is index. Every task that
    // is given the same paths in any order thus takes its own part, and the parts cover them once.
    static QStringList select(const QStringList& paths, const QString& base, const Shard& shard);

    // One copy per recipient: (path, recipient) pairs of the paths (absolute, each once) times
    // copies recipients, cut to a shard over the copies: copy r of the i-th sorted path is at
    // position i * copies + r of the whole, and each task takes an even run of positions, so an
    // array shares the copies out exactly once, and each file among as few tasks as it can.
    static QList<std::pair<QString, int>> selectCopies(const QStringList& paths, const QString& base,
                                                       const Shard& shard, int copies);
};
