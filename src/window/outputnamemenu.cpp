/*
 * Puts a menu item whose text shows the current output-name pattern. The constructor reads the
 * pattern from the per-user settings and falls back to OutputName's default when the check reports
 * a problem. setPattern() takes only a pattern that passes the check, then stores it and retitles
 * the item. edit() asks for a new pattern until one passes or the user cancels. The recipient
 * fields are asked for again at each check, so a check sees the list loaded at that moment.
 */
#include "outputnamemenu.h"

#include "engine/outputname.h"
#include "services/settingsstore.h"

#include <QAction>
#include <QInputDialog>
#include <QMenu>

namespace {
const QString storedName = QStringLiteral("OutputName");

// "&" would be read as a shortcut mark in a menu item's text.
QString itemText(QString pattern)
{
    return OutputNameMenu::tr("Output Name: %1...").arg(pattern.replace(QLatin1Char('&'), QStringLiteral("&&")));
}
} // namespace

OutputNameMenu::OutputNameMenu(QMenu* parent, QWidget* dialogParent, FieldsProvider recipientFields)
    : QObject(parent)
    , m_action(parent->addAction(QString()))
    , m_dialogParent(dialogParent)
    , m_recipientFields(std::move(recipientFields))
{
    m_action->setObjectName(QStringLiteral("OutputName1"));
    const QString stored = TSettingsStore().readText(storedName);
    // An empty result from the check means the pattern is usable.
    m_pattern = OutputName::check(stored, this->recipientFields()).isEmpty() ? stored : OutputName::defaultPattern();
    m_action->setText(itemText(m_pattern));
    connect(m_action, &QAction::triggered, this, &OutputNameMenu::edit);
}

QStringList OutputNameMenu::recipientFields() const
{
    // Without a provider, patterns may name only OutputName's own fields.
    return m_recipientFields ? m_recipientFields() : QStringList();
}

bool OutputNameMenu::setPattern(const QString& pattern)
{
    if (!OutputName::check(pattern, recipientFields()).isEmpty())
        return false;
    m_pattern = pattern;
    TSettingsStore().writeText(storedName, pattern);
    m_action->setText(itemText(pattern));
    return true;
}

void OutputNameMenu::edit()
{
    const QString fields = OutputName::fieldNames().join(QStringLiteral(", "));
    // A column named as one of the file's own fields is never reached, so it is not offered.
    QStringList listed;
    for (const QString& field : recipientFields()) {
        const QString braced = QLatin1Char('{') + field + QLatin1Char('}');
        if (!OutputName::fieldNames().contains(braced))
            listed << braced;
    }
    QString text = m_pattern;
    QString problem;
    // The box reopens with the last typed text and the reason it was refused, until the user
    // cancels or enters a usable pattern.
    for (;;) {
        QString label = tr("The output's name before its extension. Fields: %1.\n").arg(fields);
        if (!listed.isEmpty())
            label += tr("From the recipients list: %1.\n").arg(listed.join(QStringLiteral(", ")));
        label += tr("A name another file of the batch writes gets \" (2)\", \" (3)\", ...");
        if (!problem.isEmpty())
            label += tr("\n\nNot usable: ") + problem + QLatin1Char('.');
        bool ok = false;
        text = QInputDialog::getText(m_dialogParent, tr("Output Name"), label, QLineEdit::Normal, text, &ok);
        // Cancelling leaves the pattern and the stored setting unchanged.
        if (!ok)
            return;
        problem = OutputName::check(text, recipientFields());
        if (problem.isEmpty()) {
            setPattern(text);
            return;
        }
    }
}
