#pragma once

#include "stamp/quality.h"

#include <QObject>

class QAction;
class QMenu;

// The "Output Quality" submenu: one checked choice, kept in the per-user settings across runs.
class QualityMenu : public QObject
{
    Q_OBJECT

public:
    // Adds the submenu to parent and checks the stored choice (High when none is stored).
    explicit QualityMenu(QMenu* parent);

    Quality quality() const;

private:
    QAction* m_high;
    QAction* m_compact;
};
