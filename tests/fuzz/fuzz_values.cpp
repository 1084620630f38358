// The values typed on the command line and into the Style window: colours, sizes, percentages,
// positions and times. Whatever the text, a value is refused or lands in its range.
#include "cli/optionvalues.h"
#include "engine/progressparser.h"
#include "stamp/stampcolor.h"

#include <QByteArray>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    if (const auto rgb = StampColor::parse(text)) {
        if (*rgb > 0xffffff)
            std::abort();
        // The encoder's form is always 0xRRGGBB@opacity, whatever the spelling typed.
        const QString value = StampColor::filterValue(text, 150);
        if (value.size() != 13 || !value.startsWith(QLatin1String("0x")) || !value.endsWith(QLatin1String("@1.00")))
            std::abort();
    }

    double number = -1.0;
    if (OptionValues::readNumber(text, 0.5, 50.0, true, &number) && !(number >= 0.5 && number <= 50.0))
        std::abort();
    if (OptionValues::readNumber(text, 0.0, 100.0, false, &number) && !(number >= 0.0 && number <= 100.0))
        std::abort();
    int whole = -1;
    if (OptionValues::readWhole(text, 1, 9999, &whole) && (whole < 1 || whole > 9999))
        std::abort();
    if (OptionValues::readWhole(text, 0, 86400, &whole) && (whole < 0 || whole > 86400))
        std::abort();
    const int corner = OptionValues::position(text, 4);
    const int position = OptionValues::position(text, 9);
    if (corner < 0 || corner > 4 || position < 0 || position > 9 || (corner && corner != position))
        std::abort();

    const qint64 us = ProgressParser::parseClock(text);
    if (us < -1)
        std::abort();
    return 0;
}
