#pragma once

#include <QString>
#include <QStringList>

// The service's reply as lines: CR LF, a lone LF and a lone CR each end a line, a NUL ends the text,
// a final line break adds no empty line, empty lines between others count.
QStringList SplitReplyLines(const QString& reply);

// The text between "<tag>" and "</tag>" when the line is exactly that (tag lowered first, the
// line's tags case-sensitive, nothing trimmed); empty text otherwise.
QString GetTagValue(const QString& line, const QString& tag);
