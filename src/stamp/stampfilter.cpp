#include "stampfilter.h"

#include "stamp/stampcolor.h"
#include "stamp/stampmotion.h"
#include "stamp/stamptext.h"
#include "stamp/textmeasure.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace {

// Column and row of each position (0 left/top, 1 middle, 2 right/bottom), indexed by position.
struct Place
{
    int column;
    int row;
};
const Place places[] = {
    { 0, 0 }, // unused: anything unknown counts as top-left
    { 0, 0 }, // TopLeft
    { 2, 0 }, // TopRight
    { 0, 2 }, // BottomLeft
    { 2, 2 }, // BottomRight
    { 1, 0 }, // Top
    { 0, 1 }, // Left
    { 1, 1 }, // Center
    { 2, 1 }, // Right
    { 1, 2 }, // Bottom
};

Place placeOf(int position)
{
    return (position >= 1 && position <= 9) ? places[position] : places[0];
}

// The original stamp sits 1 pixel in from the left and top and flush against the right and
// bottom; the margin keeps that: the far edges get one pixel less.
int nearGap(int margin)
{
    return qMax(0, margin);
}

int farGap(int margin)
{
    return qMax(0, margin - 1);
}

QString number(double value)
{
    return QString::number(value, 'g', 10);
}

// "a" + "+b" with the constant folded away when it is zero.
QString plus(const QString& expression, int constant)
{
    if (constant == 0)
        return expression;
    return expression + (constant > 0 ? QStringLiteral("+") : QString()) + QString::number(constant);
}

// Room between the logo and the text beside it.
constexpr int logoGap = 4;

// One axis of the text: the picture's size, the text's size, gaps, and the size of a logo on
// this axis's near side (empty without one).
QString textAxis(int slot, const QString& picture, const QString& text, int near, int far, int pad, const QString& logo)
{
    // The logo and its gap go on the outer side of the text.
    const QString room = logo.isEmpty() ? QString() : logo + QLatin1Char('+') + QString::number(logoGap);
    switch (slot) {
    case 0:
        return room.isEmpty() ? QString::number(near + pad) : plus(room, near + pad);
    case 1:
        if (logo.isEmpty())
            return QLatin1Char('(') + picture + QLatin1Char('-') + text + QStringLiteral(")/2");
        // Below a centred logo.
        return plus(QLatin1Char('(') + picture + QLatin1Char('+') + logo + QStringLiteral(")/2"), logoGap + pad);
    default: {
        QString e = QLatin1Char('(') + picture + QLatin1Char('-') + text;
        if (far + pad > 0)
            e += QLatin1Char('-') + QString::number(far + pad);
        if (!room.isEmpty())
            e += QStringLiteral("-(") + room + QLatin1Char(')');
        return e + QLatin1Char(')');
    }
    }
}

QString logoAxis(int slot, const QString& picture, const QString& logo, int near, int far)
{
    switch (slot) {
    case 0:
        return QString::number(near);
    case 1:
        return QLatin1Char('(') + picture + QLatin1Char('-') + logo + QStringLiteral(")/2");
    default:
        return plus(picture + QLatin1Char('-') + logo, -far);
    }
}

} // namespace

QString StampFilter::cornerX(int corner)
{
    return textAxis(placeOf(corner).column, QStringLiteral("w"), QStringLiteral("text_w"), 1, 0, 0, QString());
}

QString StampFilter::cornerY(int corner)
{
    return textAxis(placeOf(corner).row, QStringLiteral("h"), QStringLiteral("text_h"), 1, 0, 0, QString());
}

QString StampFilter::quoteOptionValue(const QString& value)
{
    // Inside '…' everything is literal except the closing quote, so a quote is written as
    // close quote, escaped quote, open quote.
    QString quoted = QStringLiteral("'");
    for (const QChar c : value) {
        if (c == QLatin1Char('\''))
            quoted += QStringLiteral("'\\''");
        else
            quoted += c;
    }
    quoted += QLatin1Char('\'');
    return quoted;
}

QString StampFilter::escapeGraphLevel(const QString& filter)
{
    QString escaped;
    escaped.reserve(filter.size() + 16);
    for (const QChar c : filter) {
        switch (c.unicode()) {
        case '\\':
        case '\'':
        case '[':
        case ']':
        case ',':
        case ';':
            escaped += QLatin1Char('\\');
            break;
        default:
            break;
        }
        escaped += c;
    }
    return escaped;
}

StampContext StampContext::forInput(const QString& input)
{
    StampContext context;
    context.name = StampText::nameOf(input);
    context.date = QDate::currentDate().toString(Qt::ISODate);
    return context;
}

static double rateValue(const QString& rate)
{
    const QStringList parts = rate.split(QLatin1Char('/'));
    bool ok = false;
    const double num = parts.value(0).toDouble(&ok);
    if (!ok)
        return 0.0;
    if (parts.size() < 2)
        return num;
    const double den = parts.value(1).toDouble(&ok);
    return ok && den > 0 ? num / den : 0.0;
}

QString StampFilter::timecodeAt(qint64 frame, const QString& rate)
{
    // The encoder counts whole frames per second at the rounded rate, without dropped frames.
    const qint64 fps = qMax<qint64>(1, qRound64(rateValue(rate)));
    const qint64 f = qMax<qint64>(0, frame);
    const qint64 seconds = f / fps;
    return QStringLiteral("%1:%2:%3:%4")
        .arg((seconds / 3600) % 24, 2, 10, QLatin1Char('0'))
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'))
        .arg(f % fps, 2, 10, QLatin1Char('0'));
}

namespace {

// The logo's height and width in pixels for a picture height given as an expression; the very
// same expressions scale the logo and make room for it beside the text, so both agree.
QString logoHeight(const WatermarkSettings& s, const QString& pictureHeight)
{
    return QStringLiteral("max(1,trunc(%1*%2/100))").arg(pictureHeight, number(qBound(0.5, s.logoSizePercent, 100.0)));
}

QString logoWidth(const WatermarkSettings& s, const QString& pictureHeight, const QSize& logo)
{
    return QStringLiteral("max(1,trunc(%1*%2/%3+0.5))")
        .arg(logoHeight(s, pictureHeight))
        .arg(logo.width())
        .arg(logo.height());
}

bool isDefaultColor(const QString& color, int opacity, unsigned rgb)
{
    return opacity >= 100 && StampColor::parse(color).value_or(~0u) == rgb;
}

} // namespace

// Room the box or the outline takes around the text on each side.
static int textPad(const WatermarkSettings& s)
{
    return qMax(s.box ? qMax(0, s.boxPadding) : 0, qMax(0, s.outlineWidth));
}

// A moving mark with a logo and text is laid out as one block: the logo on the left, the text
// (with its box) on its right, both centred on the block's height. Both filters place their part
// from the block's corner; textSize is the text's measured size, as the logo's filter cannot see it.
struct Block
{
    QString width;
    QString height;
};

// overlay puts a picture on even pixels only where the colours are subsampled; the text beside a
// logo takes the same even corner, so the two never part by a pixel.
static QString evenCorner(const QString& expression)
{
    return QStringLiteral("2*floor((%1)/2)").arg(expression);
}

static Block blockOf(const QString& logoW, const QString& logoH, const QSize& textSize, int pad)
{
    const int textW = textSize.width() + 2 * pad;
    const int textH = textSize.height() + 2 * pad;
    return Block { QStringLiteral("%1+%2").arg(logoW).arg(logoGap + textW),
                   QStringLiteral("max(%1,%2)").arg(logoH).arg(textH) };
}

// The time-line switch and the fade of a drawtext filter.
static QString timing(const WatermarkSettings& s)
{
    QString options;
    if (const QString on = StampMotion::enable(s); !on.isEmpty())
        options += QStringLiteral(":enable=") + on;
    if (const QString fade = StampMotion::fade(s, QStringLiteral("t")); !fade.isEmpty())
        options += QStringLiteral(":alpha=") + fade;
    return options;
}

static QString drawtext(const WatermarkSettings& s, const StampText& text, const StampContext& context,
                        const QSize& logo, const QSize& textSize = QSize())
{
    const Place place = placeOf(s.corner);
    const int pad = textPad(s);
    const int near = nearGap(s.margin);
    const int far = farGap(s.margin);

    // A logo beside the text takes the outer side: left or right in the side columns, above (or
    // below, at the bottom) in the middle column.
    QString logoX;
    QString logoY;
    if (logo.isValid()) {
        if (place.column != 1)
            logoX = logoWidth(s, QStringLiteral("h"), logo);
        else
            logoY = logoHeight(s, QStringLiteral("h"));
    }

    QString filter = QStringLiteral("drawtext=fontsize=");
    filter += s.sizeInPercent ? QStringLiteral("h*%1/100").arg(number(qBound(0.5, s.sizePercent, 50.0)))
                              : QString::number(qBound(1, s.fontSize, 9999));
    filter += QStringLiteral(":box=") + (s.box ? QLatin1Char('1') : QLatin1Char('0'));
    filter += QStringLiteral(":fontfile=") + StampFilter::quoteOptionValue(s.fontFileName);
    filter += QStringLiteral(":text=") + StampFilter::quoteOptionValue(text.text);
    if (s.motion == WatermarkSettings::Motion::None) {
        filter += QStringLiteral(":expansion=none:x=")
            + textAxis(place.column, QStringLiteral("w"), QStringLiteral("text_w"), near, far, pad, logoX);
        filter += QStringLiteral(":y=")
            + textAxis(place.row, QStringLiteral("h"), QStringLiteral("text_h"), near, far, pad, logoY);
    } else if (!logo.isValid()) {
        // The text with its box is the whole mark.
        const QString markW = QStringLiteral("text_w+%1").arg(2 * pad);
        const QString markH = QStringLiteral("text_h+%1").arg(2 * pad);
        filter += QStringLiteral(":expansion=none:x=")
            + plus(StampMotion::corner(s, StampMotion::Axis::X, QStringLiteral("w"), QStringLiteral("w"), markW,
                                       place.column),
                   pad);
        filter += QStringLiteral(":y=")
            + plus(StampMotion::corner(s, StampMotion::Axis::Y, QStringLiteral("h"), QStringLiteral("w"), markH,
                                       place.row),
                   pad);
    } else {
        const QString logoW = logoWidth(s, QStringLiteral("h"), logo);
        const QString logoH = logoHeight(s, QStringLiteral("h"));
        const Block block = blockOf(logoW, logoH, textSize, pad);
        filter += QStringLiteral(":expansion=none:x=")
            + evenCorner(StampMotion::corner(s, StampMotion::Axis::X, QStringLiteral("w"), QStringLiteral("w"),
                                             block.width, place.column))
            + QStringLiteral("+%1+%2").arg(logoW).arg(logoGap + pad);
        filter += QStringLiteral(":y=")
            + evenCorner(StampMotion::corner(s, StampMotion::Axis::Y, QStringLiteral("h"), QStringLiteral("w"),
                                             block.height, place.row))
            + QStringLiteral("+trunc((%1-%2)/2)+%3").arg(block.height).arg(textSize.height() + 2 * pad).arg(pad);
    }

    // Only what differs from the encoder's own defaults is added, so the default look is the
    // original filter, character for character.
    if (!isDefaultColor(s.textColor, s.textOpacity, 0x000000))
        filter += QStringLiteral(":fontcolor=") + StampColor::filterValue(s.textColor, s.textOpacity);
    if (s.box && !isDefaultColor(s.boxColor, s.boxOpacity, 0xffffff))
        filter += QStringLiteral(":boxcolor=") + StampColor::filterValue(s.boxColor, s.boxOpacity);
    if (s.box && s.boxPadding > 0)
        filter += QStringLiteral(":boxborderw=") + QString::number(s.boxPadding);
    if (s.outlineWidth > 0)
        filter += QStringLiteral(":borderw=") + QString::number(s.outlineWidth) + QStringLiteral(":bordercolor=")
            + StampColor::filterValue(s.outlineColor, s.textOpacity);
    if (text.timecode)
        filter += QStringLiteral(":timecode=")
            + StampFilter::quoteOptionValue(StampFilter::timecodeAt(context.firstFrame, context.frameRate))
            + QStringLiteral(":timecode_rate=") + context.frameRate;
    filter += timing(s);
    return StampFilter::escapeGraphLevel(filter);
}

QString StampFilter::filterText(const WatermarkSettings& settings)
{
    return filterText(settings, StampContext());
}

QString StampFilter::filterText(const WatermarkSettings& settings, const StampContext& context)
{
    const StampText text = StampText::expand(settings.text, context.name, context.date, context.recipient);
    return drawtext(settings, text, context, QSize());
}

FilterPlan StampFilter::plan(const WatermarkSettings& s, const StampContext& context)
{
    FilterPlan plan;
    const StampText text = StampText::expand(s.text, context.name, context.date, context.recipient);
    if (!text.error.isEmpty()) {
        plan.error = text.error;
        return plan;
    }
    if (text.timecode && rateValue(context.frameRate) <= 0) {
        plan.error = QCoreApplication::translate("StampFilter",
                                                 "The video's frame rate is unknown, so {timecode} cannot be drawn.");
        return plan;
    }
    if (s.logoFile.isEmpty()) {
        plan.graph = drawtext(s, text, context, QSize());
        return plan;
    }

    const QString logoPath
        = context.workingFolder.isEmpty() ? s.logoFile : QDir(context.workingFolder).absoluteFilePath(s.logoFile);
    const LogoImage logo = LogoImage::read(logoPath);
    if (!logo.isValid()) {
        plan.error = logo.error;
        return plan;
    }
    // The logo is the graph's second input: the encoder's for the batch, a buffer for the preview.
    plan.logoInput = logoPath;

    const bool alone = s.logoAlone || (text.text.isEmpty() && !text.timecode);
    const Place place = placeOf(s.corner);
    const int near = nearGap(s.margin);
    const int far = farGap(s.margin);

    QString prepare = QStringLiteral("format=rgba");
    if (s.logoOpacity < 100)
        prepare += QStringLiteral(",colorchannelmixer=aa=")
            + QString::number(qBound(0, s.logoOpacity, 100) / 100.0, 'f', 2);
    // Scaled against the picture itself, so the logo follows its height whatever the clip.
    const QString scale = escapeGraphLevel(
        QStringLiteral("scale2ref=w=%1:h=%2")
            .arg(logoWidth(s, QStringLiteral("ih"), logo.size), logoHeight(s, QStringLiteral("ih"))));
    QString logoX = logoAxis(place.column, QStringLiteral("main_w"), QStringLiteral("overlay_w"), near, far);
    QString logoY = logoAxis(place.row, QStringLiteral("main_h"), QStringLiteral("overlay_h"), near, far);
    QSize textSize;
    if (s.motion != WatermarkSettings::Motion::None) {
        Block block { QStringLiteral("overlay_w"), QStringLiteral("overlay_h") };
        if (!alone) {
            // The logo's filter cannot see the text, so the text is measured once, as drawtext sizes it.
            const int pictureHeight = context.pictureHeight;
            if (s.sizeInPercent && pictureHeight <= 0) {
                plan.error = QCoreApplication::translate(
                    "StampFilter",
                    "The picture's size is unknown, so the moving logo and text cannot be "
                    "laid out.");
                return plan;
            }
            const int fontSize = s.sizeInPercent ? qRound(pictureHeight * qBound(0.5, s.sizePercent, 50.0) / 100.0)
                                                 : qBound(1, s.fontSize, 9999);
            const QString font = context.workingFolder.isEmpty()
                ? s.fontFileName
                : QDir(context.workingFolder).absoluteFilePath(s.fontFileName);
            QString why;
            const QString drawn
                = text.timecode ? text.text + timecodeAt(context.firstFrame, context.frameRate) : text.text;
            textSize = TextMeasure::measure(font, drawn, fontSize, &why);
            if (!textSize.isValid()) {
                plan.error = QCoreApplication::translate("StampFilter", "The text cannot be measured: %1.").arg(why);
                return plan;
            }
            block = blockOf(QStringLiteral("overlay_w"), QStringLiteral("overlay_h"), textSize, textPad(s));
        }
        logoX = StampMotion::corner(s, StampMotion::Axis::X, QStringLiteral("main_w"), QStringLiteral("main_w"),
                                    block.width, place.column);
        logoY = StampMotion::corner(s, StampMotion::Axis::Y, QStringLiteral("main_h"), QStringLiteral("main_w"),
                                    block.height, place.row);
        if (!alone) {
            logoX = evenCorner(logoX);
            logoY = evenCorner(logoY) + QStringLiteral("+trunc((%1-overlay_h)/2)").arg(block.height);
        }
    }
    QString overlayOptions = QStringLiteral("overlay=x=%1:y=%2").arg(logoX, logoY);
    if (const QString on = StampMotion::enable(s); !on.isEmpty())
        overlayOptions += QStringLiteral(":enable=") + on;
    // overlay has no opacity of its own: a fading logo is a stream of its own frames, one per
    // picture frame, whose alpha follows their time.
    const QString fade = StampMotion::fade(s, QStringLiteral("T"));
    QString fadeChain;
    if (!fade.isEmpty()) {
        const QString rate = context.frameRate.isEmpty() ? QStringLiteral("25") : context.frameRate;
        fadeChain = escapeGraphLevel(QStringLiteral("loop=loop=-1:size=1")) + QLatin1Char(',')
            + escapeGraphLevel(QStringLiteral("setpts=N/(%1)/TB").arg(rate)) + QLatin1Char(',')
            + escapeGraphLevel(QStringLiteral("geq=r=r(X,Y):g=g(X,Y):b=b(X,Y):a=alpha(X,Y)*") + fade);
        overlayOptions += QStringLiteral(":shortest=1");
    }
    const QString overlay = escapeGraphLevel(overlayOptions);

    plan.graph = QStringLiteral("[1:v]") + prepare + QStringLiteral("[logo];[logo]");
    plan.graph += context.pictureIn + scale + QStringLiteral("[logo2][base];");
    if (!fadeChain.isEmpty())
        plan.graph += QStringLiteral("[logo2]") + fadeChain + QStringLiteral("[logo3];");
    const QString logoPad = fadeChain.isEmpty() ? QStringLiteral("[logo2]") : QStringLiteral("[logo3]");
    if (alone)
        plan.graph += QStringLiteral("[base]") + logoPad + overlay;
    else
        plan.graph += QStringLiteral("[base]") + drawtext(s, text, context, logo.size, textSize)
            + QStringLiteral("[stamped];[stamped]") + logoPad + overlay;
    plan.graph += context.pictureOut;
    return plan;
}

WatermarkPiece StampFilter::watermarkPiece(const FilterPlan& plan)
{
    // Without a logo the stamp is a plain chain; it is wrapped here so no text of the user's is
    // ever taken for a label.
    if (!plan.isComplex())
        return WatermarkPiece { QStringLiteral("[wm_in]") + plan.graph + QStringLiteral("[wm_out]"), {} };
    return WatermarkPiece { plan.graph, { plan.logoInput } };
}
