/*
 * Keeps a system error's code and text; what() carries the text, message() the form shown to the
 * user.
 */
#include "oserror.h"

namespace platform {

OSError::OSError(int code, const QString& text)
    : std::runtime_error(text.toStdString())
    , m_code(code)
    , m_text(text)
{
}

QString OSError::message() const
{
    return QStringLiteral("System Error.  Code: %1.\n\n%2").arg(m_code).arg(m_text);
}

} // namespace platform
