#pragma once

#include <QString>

namespace platform {

// A new file that this process holds while it writes it: the hold ends when the object goes or the
// process ends in any way (a kill included), so another process can tell an abandoned file from one
// that is being written.
class HeldFile
{
public:
    HeldFile() = default;
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    // Creates path, empty and already held; false when it exists (errorExists() then) or cannot be made.
    bool create(const QString& path);
    // Ends the hold; the file stays.
    void release();
    bool isHeld() const;
    bool errorExists() const { return m_exists; }
    QString errorString() const { return m_error; }

private:
    qintptr m_handle = -1;
    bool m_exists = false;
    QString m_error;
};

// Removes path when no process holds it any more: its writer ended without cleaning up. A file
// another process is still writing stays. True when the file was removed.
bool removeIfAbandoned(const QString& path);

} // namespace platform
