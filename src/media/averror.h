#pragma once

extern "C" {
#include <libavutil/error.h>
}

#include <QString>

// libav's own words for one of its error codes, for the reasons a row or a reader gives.
inline QString avErrorText(int code)
{
    char buffer[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buffer, sizeof buffer);
    return QString::fromUtf8(buffer);
}
