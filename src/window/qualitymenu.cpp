/*
 * Builds an exclusive two-item quality submenu and checks the choice read back from the settings
 * store. Each time the user picks an item, the new choice is written back. quality() reads the
 * answer straight from whichever action is checked.
 */
#include "qualitymenu.h"

#include "services/settingsstore.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace {
const QString storedName = QStringLiteral("Quality");
}

QualityMenu::QualityMenu(QMenu* parent)
    : QObject(parent)
{
    QMenu* menu = parent->addMenu(tr("Output &Quality"));
    menu->setObjectName(QStringLiteral("OutputQuality1"));
    m_high = menu->addAction(tr("High (close to the source)"));
    m_high->setObjectName(QStringLiteral("QualityHigh1"));
    m_compact = menu->addAction(tr("Compact (smaller files)"));
    m_compact->setObjectName(QStringLiteral("QualityCompact1"));
    auto* group = new QActionGroup(this);
    for (QAction* action : { m_high, m_compact }) {
        action->setCheckable(true);
        group->addAction(action);
    }
    // stored starts as High, so High is checked when nothing usable is read back.
    Quality stored = Quality::High;
    quality::fromName(TSettingsStore().readText(storedName), &stored);
    (stored == Quality::Compact ? m_compact : m_high)->setChecked(true);
    // QActionGroup::triggered fires only on user picks, so checking the stored choice above writes
    // nothing.
    connect(group, &QActionGroup::triggered, this,
            [this] { TSettingsStore().writeText(storedName, quality::name(quality())); });
}

Quality QualityMenu::quality() const
{
    // Compact only when its action is checked; any other state reads as High.
    return m_compact->isChecked() ? Quality::Compact : Quality::High;
}
