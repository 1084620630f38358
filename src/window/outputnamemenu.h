#pragma once

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QWidget;

// The "Output Name" menu item: it shows the name pattern outputs get ("Output Name: {name}...")
// and opens a box to change it. The pattern is kept in the per-user settings across runs.
class OutputNameMenu : public QObject
{
    Q_OBJECT

public:
    // Adds the item to parent with the stored pattern ({name} when none, or a stored one that no
    // longer passes the check). dialogParent: the window the box belongs to.
    OutputNameMenu(QMenu* parent, QWidget* dialogParent);

    QString pattern() const { return m_pattern; }
    // Takes pattern when it passes the check, stores it and shows it; false (nothing changes) otherwise.
    bool setPattern(const QString& pattern);
    QAction* action() const { return m_action; }

private:
    void edit();

    QAction* m_action;
    QWidget* m_dialogParent;
    QString m_pattern;
};
