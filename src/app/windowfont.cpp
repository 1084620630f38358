/*
 * Picks the window font family once per process from a fixed preference list, falling back to the
 * system's general font, and builds fonts of that family at a given pixel size and style.
 */
#include "windowfont.h"

#include <QFontDatabase>
#include <QStringList>

static QString windowFontFamily()
{
    // The static is initialised on first use only, so fonts that appear later in the process are
    // not considered.
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        for (const char* name : {"Tahoma", "Liberation Sans", "Arimo", "DejaVu Sans"}) {
            if (families.contains(QLatin1String(name), Qt::CaseInsensitive))
                return QString::fromLatin1(name);
        }
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

QFont WindowFont(int pixelSize, bool bold, bool underline)
{
    QFont font(windowFontFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}
