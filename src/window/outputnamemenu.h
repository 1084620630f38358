#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QMenu;
class QWidget;

// The "Output Name" menu item: it shows the name pattern outputs get ("Output Name: {name}...")
// and opens a box to change it. The pattern is kept in the per-user settings across runs.
class OutputNameMenu : public QObject
{
    Q_OBJECT

public:
    using FieldsProvider = std::function<QStringList()>;

    // Adds the item to parent with the stored pattern ({name} when none, or a stored one that no
    // longer passes the check). dialogParent: the window the box belongs to. recipientFields: the
    // fields of the recipients list loaded at the moment, which a pattern may name as well.
    OutputNameMenu(QMenu* parent, QWidget* dialogParent, FieldsProvider recipientFields = {});

    QString pattern() const { return m_pattern; }
    // Takes pattern when it passes the check, stores it and shows it; false (nothing changes) otherwise.
    bool setPattern(const QString& pattern);
    QAction* action() const { return m_action; }

private:
    void edit();
    QStringList recipientFields() const;

    QAction* m_action;
    QWidget* m_dialogParent;
    FieldsProvider m_recipientFields;
    QString m_pattern;
};
