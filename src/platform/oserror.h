#pragma once

#include <QString>

#include <stdexcept>

namespace platform {

// An operating-system failure: the system's error code and its text, as the platform reports them.
class OSError : public std::runtime_error
{
public:
    OSError(int code, const QString& text);

    int code() const { return m_code; }
    QString text() const { return m_text; }
    // "System Error.  Code: N.\n\ntext", the form in which such an error is shown to the user.
    QString message() const;

private:
    int m_code;
    QString m_text;
};

// Error codes shared with the Windows build, so a message reads the same on every platform.
inline constexpr int ErrorResourceDataNotFound = 1812; // no version-information block
inline constexpr int ErrorResourceTypeNotFound = 1813; // block without a translation table

} // namespace platform
