#pragma once

#include "engine/batchengine.h"
#include "testpaths.h"

#include <QHash>
#include <QSignalSpy>
#include <QString>

// One batch run as a user runs it, for tests that judge many outputs at once.
namespace batchrun {

struct Outcome
{
    QString status;
    QString reason;
    QString output;
};

// Stamps every file of inputs (key -> path) with settings, two at a time from the program folder;
// what each row ended with, by key. Empty when the batch did not end within the time.
inline QHash<QString, Outcome> stampAll(const QHash<QString, QString>& inputs, const WatermarkSettings& settings,
                                        int timeoutMs = 300000)
{
    BatchEngine engine;
    engine.setProgramFolder(testpaths::binDir());
    engine.setMaxParallel(2);
    engine.setSettingsProvider([settings] { return settings; });
    QHash<int, QString> keys;
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it)
        keys.insert(engine.appendRow(it.value()), it.key());
    QSignalSpy finished(&engine, &BatchEngine::batchFinished);
    QHash<QString, Outcome> outcomes;
    if (!engine.start() || !finished.wait(timeoutMs))
        return outcomes;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        outcomes.insert(it.value(),
                        { engine.rowStatus(it.key()), engine.rowReason(it.key()), engine.rowOutput(it.key()) });
    return outcomes;
}

} // namespace batchrun
