#include "stampmotion.h"

#include "stamp/watermarksettings.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace {

QString number(double value)
{
    return QString::number(value, 'g', 12);
}

// The jump's places come from a quadratic residue modulo a prime: plain arithmetic on whole
// numbers below 2^53, so the encoder's doubles and this program's agree exactly, and a seed
// always draws the same path (the filters' own rand() is seeded afresh by every run).
constexpr qint64 jumpPrime = 1000003;
constexpr qint64 jumpA[2] = { 7919, 6133 };
constexpr qint64 jumpB[2] = { 104729, 86969 };

qint64 jumpOffset(quint32 seed, int axis)
{
    const quint64 mixed = quint64(seed) * (axis == 0 ? 2654435761ULL : 40503ULL) + quint64(axis) * 12345ULL;
    return qint64(mixed % quint64(jumpPrime));
}

} // namespace

bool StampMotion::parse(const QString& text, WatermarkSettings* settings, QString* error)
{
    const QString t = text.trimmed().toLower();
    const qsizetype colon = t.indexOf(QLatin1Char(':'));
    const QString kind = colon < 0 ? t : t.left(colon);
    const QString value = colon < 0 ? QString() : t.mid(colon + 1);
    bool ok = true;
    const double v = value.toDouble(&ok);
    if (kind == QLatin1String("none") && colon < 0) {
        settings->motion = WatermarkSettings::Motion::None;
        return true;
    }
    if (kind == QLatin1String("bounce") || kind == QLatin1String("scroll")) {
        if (colon >= 0 && (!ok || !(v > 0 && v <= 1000))) {
            *error = QCoreApplication::translate(
                         "StampMotion",
                         "the speed of '%1' must be a percentage of the picture's width per second, "
                         "above 0 and at most 1000.")
                         .arg(text);
            return false;
        }
        settings->motion
            = kind == QLatin1String("bounce") ? WatermarkSettings::Motion::Bounce : WatermarkSettings::Motion::Scroll;
        if (colon >= 0)
            settings->motionSpeed = v;
        return true;
    }
    if (kind == QLatin1String("jump")) {
        double seconds = 0;
        if (colon < 0 || !parseTime(value, &seconds) || seconds < 0.1) {
            *error = QCoreApplication::translate("StampMotion",
                                                 "'%1' needs the seconds between jumps, at least 0.1 (jump:5).")
                         .arg(text);
            return false;
        }
        settings->motion = WatermarkSettings::Motion::Jump;
        settings->jumpSeconds = seconds;
        return true;
    }
    *error = QCoreApplication::translate(
                 "StampMotion", "unknown motion '%1' (use none, bounce[:SPEED], jump:SECONDS or scroll[:SPEED]).")
                 .arg(text);
    return false;
}

QString StampMotion::describe(const WatermarkSettings& s)
{
    switch (s.motion) {
    case WatermarkSettings::Motion::Bounce:
        return QStringLiteral("bounce:") + number(s.motionSpeed);
    case WatermarkSettings::Motion::Jump:
        return QStringLiteral("jump:") + number(s.jumpSeconds);
    case WatermarkSettings::Motion::Scroll:
        return QStringLiteral("scroll:") + number(s.motionSpeed);
    case WatermarkSettings::Motion::None:
        break;
    }
    return QStringLiteral("none");
}

bool StampMotion::parseTime(const QString& text, double* seconds)
{
    static const QRegularExpression form(QStringLiteral("^(?:(?:(\\d+):)?(\\d+):)?(\\d+(?:\\.\\d*)?|\\.\\d+)$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return false;
    const bool clock = !m.captured(2).isEmpty();
    const double s = m.captured(3).toDouble();
    const double minutes = m.captured(2).toDouble();
    // In a clock time, seconds and minutes stay below 60, as they read.
    if (clock && (s >= 60 || (!m.captured(1).isEmpty() && minutes >= 60)))
        return false;
    *seconds = m.captured(1).toDouble() * 3600 + minutes * 60 + s;
    return true;
}

double StampMotion::jumpShare(quint32 seed, qint64 k, Axis axis)
{
    const int a = axis == Axis::X ? 0 : 1;
    const qint64 value = (k * (k * jumpA[a] + jumpB[a]) + jumpOffset(seed, a)) % jumpPrime;
    return double(value) / double(jumpPrime);
}

QString StampMotion::corner(const WatermarkSettings& s, Axis axis, const QString& picture, const QString& pictureWidth,
                            const QString& mark, int slot)
{
    // The still stamp's gaps: the margin at the near edges, one pixel less at the far ones.
    const int margin = qMax(0, s.margin);
    const int far = qMax(0, s.margin - 1);
    // The room the corner moves in: the whole mark, margins included, stays inside the picture.
    const QString room = QStringLiteral("max(0,%1-(%2)-%3)").arg(picture, mark).arg(margin + far);
    const double start = qBound(0, slot, 2) * 0.5;
    const QString still = QStringLiteral("%1+trunc(%2*%3)").arg(margin).arg(number(start), room);
    const QString speed = QStringLiteral("(%1*%2/100)").arg(pictureWidth, number(qMax(0.0, s.motionSpeed)));

    switch (s.motion) {
    case WatermarkSettings::Motion::Bounce: {
        // A triangle wave over the room: there and back at the same speed on both axes.
        const QString travelled = QStringLiteral("(%1*%2+%3*t)").arg(number(start), room, speed);
        return QStringLiteral("%1+trunc(%2-abs(%2-mod(%3,max(2*%2,1))))").arg(margin).arg(room, travelled);
    }
    case WatermarkSettings::Motion::Jump: {
        // The first stretch keeps the chosen place; every later one draws a new place.
        const int a = axis == Axis::X ? 0 : 1;
        const QString k = QStringLiteral("trunc(t/%1)").arg(number(qMax(0.1, s.jumpSeconds)));
        const QString share = QStringLiteral("if(eq(%1,0),%2,mod(%1*(%1*%3+%4)+%5,%6)/%6)")
                                  .arg(k, number(start))
                                  .arg(jumpA[a])
                                  .arg(jumpB[a])
                                  .arg(jumpOffset(s.motionSeed, a))
                                  .arg(jumpPrime);
        return QStringLiteral("%1+trunc(%2*%3)").arg(margin).arg(share, room);
    }
    case WatermarkSettings::Motion::Scroll: {
        if (axis == Axis::Y)
            return still;
        // Leftwards from the chosen place; once wholly out on the left it comes back in on the right.
        return QStringLiteral("%1-mod(%2*t+%1-(%3),%1+%4)").arg(picture, speed, still, mark);
    }
    case WatermarkSettings::Motion::None:
        break;
    }
    return still;
}

QString StampMotion::enable(const WatermarkSettings& s)
{
    QStringList terms;
    const double from = qMax(0.0, s.showFrom);
    if (from > 0)
        terms << QStringLiteral("gte(t,%1)").arg(number(from));
    if (s.showUntil >= 0)
        terms << QStringLiteral("lt(t,%1)").arg(number(s.showUntil));
    if (s.showEvery > 0)
        terms << QStringLiteral("lt(mod(t-%1,%2),%3)").arg(number(from), number(s.showEvery), number(s.showFor));
    return terms.join(QLatin1Char('*'));
}

QString StampMotion::fade(const WatermarkSettings& s, const QString& t)
{
    if (!(s.fade > 0))
        return QString();
    const double from = qMax(0.0, s.showFrom);
    const QString f = number(s.fade);
    QStringList ramps;
    if (s.showEvery > 0) {
        // Each appearance fades in from its start and out towards its end.
        const QString local = QStringLiteral("mod(%1-%2,%3)").arg(t, number(from), number(s.showEvery));
        ramps << QStringLiteral("%1/%2").arg(local, f) << QStringLiteral("(%1-%2)/%3").arg(number(s.showFor), local, f);
    } else {
        ramps << QStringLiteral("(%1-%2)/%3").arg(t, number(from), f);
    }
    if (s.showUntil >= 0)
        ramps << QStringLiteral("(%1-%2)/%3").arg(number(s.showUntil), t, f);
    QString expression = ramps.takeFirst();
    for (const QString& r : ramps)
        expression = QStringLiteral("min(%1,%2)").arg(expression, r);
    return QStringLiteral("clip(%1,0,1)").arg(expression);
}
