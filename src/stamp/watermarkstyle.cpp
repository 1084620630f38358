/*
 * Keeps the stamp's look in the per-user native settings store between runs. Every value is
 * written as text and read back as text, so each reader parses the string itself and falls back to
 * the default when parsing fails or the number lies outside its range. load and save each open
 * their own store through openStore and keep nothing between calls. copyLook moves the same set of
 * look fields between two settings values and leaves every other field alone.
 */
#include "watermarkstyle.h"

#include "stamp/stampcolor.h"

#include <QSettings>

namespace {

// The caller owns the store; beginGroup makes every key after it relative to the Style section, so
// load and save use bare names such as TextColor.
std::unique_ptr<QSettings> openStore()
{
    auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                QStringLiteral("KESTRIX"), QStringLiteral("Lumetta"));
    settings->beginGroup(QStringLiteral("Style"));
    return settings;
}

// Values are stored as text, so the string is parsed instead of the variant being converted. A
// missing key, text that is not a whole number (such as 12.5) or a value outside low..high gives
// fallback. Example: TextOpacity stored as 150 with range 0..100 yields the default.
int readWhole(const QSettings& store, const char* key, int fallback, int low, int high)
{
    bool ok = false;
    const int value = store.value(QLatin1String(key)).toString().toInt(&ok);
    return ok && value >= low && value <= high ? value : fallback;
}

// Both bounds are inclusive, so SizePercent 0.5 is kept and 0.4 falls back.
double readReal(const QSettings& store, const char* key, double fallback, double low, double high)
{
    bool ok = false;
    const double value = store.value(QLatin1String(key)).toString().toDouble(&ok);
    return ok && value >= low && value <= high ? value : fallback;
}

// A missing key or any text StampColor::isValid rejects gives fallback.
QString readColor(const QSettings& store, const char* key, const QString& fallback)
{
    const QString value = store.value(QLatin1String(key)).toString();
    return StampColor::isValid(value) ? value : fallback;
}

// Only the exact strings save writes count, 1 and 0; anything else, such as true, keeps fallback.
bool readSwitch(const QSettings& store, const char* key, bool fallback)
{
    const QString value = store.value(QLatin1String(key)).toString();
    return value == QLatin1String("1") ? true : value == QLatin1String("0") ? false : fallback;
}

} // namespace

// Assigns the same look members that load and save handle; a member added to those must be added
// here too, or it will not carry over.
void WatermarkStyle::copyLook(const WatermarkSettings& from, WatermarkSettings* to)
{
    to->sizeInPercent = from.sizeInPercent;
    to->sizePercent = from.sizePercent;
    to->textColor = from.textColor;
    to->textOpacity = from.textOpacity;
    to->box = from.box;
    to->boxColor = from.boxColor;
    to->boxOpacity = from.boxOpacity;
    to->boxPadding = from.boxPadding;
    to->outlineWidth = from.outlineWidth;
    to->outlineColor = from.outlineColor;
    to->margin = from.margin;
    to->logoFile = from.logoFile;
    to->logoSizePercent = from.logoSizePercent;
    to->logoOpacity = from.logoOpacity;
    to->logoAlone = from.logoAlone;
    to->motion = from.motion;
    to->motionSpeed = from.motionSpeed;
    to->jumpSeconds = from.jumpSeconds;
    to->motionSeed = from.motionSeed;
    to->showFrom = from.showFrom;
    to->showUntil = from.showUntil;
    to->showEvery = from.showEvery;
    to->showFor = from.showFor;
    to->fade = from.fade;
}

WatermarkSettings WatermarkStyle::load()
{
    // d holds the defaults every reader falls back to, and look starts equal to them, so the early
    // return on a store error yields the defaults unchanged.
    const WatermarkSettings d;
    WatermarkSettings look;
    const std::unique_ptr<QSettings> store = openStore();
    if (store->status() != QSettings::NoError)
        return look;
    look.sizeInPercent = readSwitch(*store, "SizeInPercent", d.sizeInPercent);
    look.sizePercent = readReal(*store, "SizePercent", d.sizePercent, 0.5, 50.0);
    look.textColor = readColor(*store, "TextColor", d.textColor);
    look.textOpacity = readWhole(*store, "TextOpacity", d.textOpacity, 0, 100);
    look.box = readSwitch(*store, "Box", d.box);
    look.boxColor = readColor(*store, "BoxColor", d.boxColor);
    look.boxOpacity = readWhole(*store, "BoxOpacity", d.boxOpacity, 0, 100);
    look.boxPadding = readWhole(*store, "BoxPadding", d.boxPadding, 0, 9999);
    look.outlineWidth = readWhole(*store, "OutlineWidth", d.outlineWidth, 0, 9999);
    look.outlineColor = readColor(*store, "OutlineColor", d.outlineColor);
    look.margin = readWhole(*store, "Margin", d.margin, 0, 9999);
    // The logo path is taken as stored, without checking; a missing key gives an empty string.
    look.logoFile = store->value(QStringLiteral("LogoFile")).toString();
    look.logoSizePercent = readReal(*store, "LogoSizePercent", d.logoSizePercent, 0.5, 100.0);
    look.logoOpacity = readWhole(*store, "LogoOpacity", d.logoOpacity, 0, 100);
    look.logoAlone = readSwitch(*store, "LogoAlone", d.logoAlone);
    // Only the integers 0 to 3 convert back to the enum; anything else gives the default motion.
    look.motion = WatermarkSettings::Motion(readWhole(*store, "Motion", int(d.motion), 0, 3));
    look.motionSpeed = readReal(*store, "MotionSpeed", d.motionSpeed, 0.1, 1000.0);
    look.jumpSeconds = readReal(*store, "JumpSeconds", d.jumpSeconds, 0.1, 1e7);
    // Read as a double so the whole quint32 range fits; the cast drops any fraction, so 7.9
    // becomes 7.
    look.motionSeed = quint32(readReal(*store, "MotionSeed", d.motionSeed, 0, 4294967295.0));
    look.showFrom = readReal(*store, "ShowFrom", d.showFrom, 0, 1e7);
    look.showUntil = readReal(*store, "ShowUntil", d.showUntil, -1, 1e7);
    look.showEvery = readReal(*store, "ShowEvery", d.showEvery, 0, 1e7);
    look.showFor = readReal(*store, "ShowFor", d.showFor, 0, 1e7);
    look.fade = readReal(*store, "Fade", d.fade, 0, 1e7);
    return look;
}

bool WatermarkStyle::save(const WatermarkSettings& look)
{
    const std::unique_ptr<QSettings> store = openStore();
    if (store->status() != QSettings::NoError)
        return false; // never write over a store that could not be read
    // Switches are written as 1 and 0 so that readSwitch reads them back.
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    store->setValue(QStringLiteral("SizeInPercent"), flag(look.sizeInPercent));
    store->setValue(QStringLiteral("SizePercent"), QString::number(look.sizePercent));
    store->setValue(QStringLiteral("TextColor"), look.textColor);
    store->setValue(QStringLiteral("TextOpacity"), QString::number(look.textOpacity));
    store->setValue(QStringLiteral("Box"), flag(look.box));
    store->setValue(QStringLiteral("BoxColor"), look.boxColor);
    store->setValue(QStringLiteral("BoxOpacity"), QString::number(look.boxOpacity));
    store->setValue(QStringLiteral("BoxPadding"), QString::number(look.boxPadding));
    store->setValue(QStringLiteral("OutlineWidth"), QString::number(look.outlineWidth));
    store->setValue(QStringLiteral("OutlineColor"), look.outlineColor);
    store->setValue(QStringLiteral("Margin"), QString::number(look.margin));
    store->setValue(QStringLiteral("LogoFile"), look.logoFile);
    store->setValue(QStringLiteral("LogoSizePercent"), QString::number(look.logoSizePercent));
    store->setValue(QStringLiteral("LogoOpacity"), QString::number(look.logoOpacity));
    store->setValue(QStringLiteral("LogoAlone"), flag(look.logoAlone));
    store->setValue(QStringLiteral("Motion"), QString::number(int(look.motion)));
    store->setValue(QStringLiteral("MotionSpeed"), QString::number(look.motionSpeed));
    store->setValue(QStringLiteral("JumpSeconds"), QString::number(look.jumpSeconds));
    store->setValue(QStringLiteral("MotionSeed"), QString::number(look.motionSeed));
    store->setValue(QStringLiteral("ShowFrom"), QString::number(look.showFrom));
    store->setValue(QStringLiteral("ShowUntil"), QString::number(look.showUntil));
    store->setValue(QStringLiteral("ShowEvery"), QString::number(look.showEvery));
    store->setValue(QStringLiteral("ShowFor"), QString::number(look.showFor));
    store->setValue(QStringLiteral("Fade"), QString::number(look.fade));
    // sync writes now, so the status checked after it also reports a write that failed, not only a
    // read error.
    store->sync();
    return store->status() == QSettings::NoError;
}
