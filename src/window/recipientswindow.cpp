/*
 * A dialog that holds a recipients list as a table whose columns are the list's field names.
 * setList fills the table, the buttons add, remove or clear rows, and list() reads the edited
 * cells back. Each change to the list refreshes the summary line. Through showSummary it also
 * refreshes the line saying whether traced copies are encoded one by one or assembled, which
 * depends on the stamp text and format given to setStamp as well. Static helpers keep the last
 * list file and the trace-mark choice in the per-user native settings.
 */
#include "recipientswindow.h"

#include "app/appmessagebox.h"
#include "app/filedialogs.h"
#include "engine/outputformats.h"
#include "trace/tracekey.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

RecipientsWindow::RecipientsWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("RecipientsWindow"));
    setWindowTitle(tr("Recipients"));
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("RecipientsSummary"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("RecipientsTable"));
    m_table->setAccessibleName(tr("Recipients"));
    m_table->setTabKeyNavigation(false); // Tab moves on to the buttons; the arrows move between cells
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);

    // Buttons are not auto-default, so a focused button does not become the one that Enter
    // presses.
    const auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* import = button("ImportRecipients", tr("Import..."));
    QPushButton* add = button("AddRecipient", tr("Add"));
    QPushButton* remove = button("RemoveRecipient", tr("Remove"));
    QPushButton* clear = button("ClearRecipients", tr("No Recipients"));
    connect(import, &QPushButton::clicked, this, &RecipientsWindow::chooseFile);
    connect(add, &QPushButton::clicked, this, &RecipientsWindow::addRecipient);
    connect(remove, &QPushButton::clicked, this, &RecipientsWindow::removeRecipients);
    connect(clear, &QPushButton::clicked, this, &RecipientsWindow::clearList);
    auto* row = new QHBoxLayout;
    for (QPushButton* b : { import, add, remove, clear })
        row->addWidget(b);
    row->addStretch(1);

    m_trace = new QCheckBox(tr("Hidden trace mark in every copy"), this);
    m_trace->setObjectName(QStringLiteral("TraceMark"));
    m_trace->setToolTip(tr("Each copy carries a mark no viewer sees that names its recipient, even after the copy "
                           "is re-encoded, scaled or cut. File > Identify a Copy... reads it. It is made with the "
                           "trace key in %1: back that file up.")
                            .arg(QDir::toNativeSeparators(TraceKey::defaultPath())));

    // showCopyWay reads m_trace and m_copyWay; showSummary tests m_copyWay for null because it
    // stays nullptr until this line.
    m_copyWay = new QLabel(this);
    m_copyWay->setObjectName(QStringLiteral("CopyWay"));
    m_copyWay->setTextFormat(Qt::PlainText);
    m_copyWay->setWordWrap(true);
    connect(m_trace, &QCheckBox::toggled, this, &RecipientsWindow::showCopyWay);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("RecipientsOk"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addLayout(row);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_trace);
    layout->addWidget(m_copyWay);
    layout->addWidget(buttons);
    resize(560, 360);
    // m_names is still empty here, so the first summary is the no-recipients text.
    showSummary();
}

// Replaces both columns and rows. value(c) gives an empty string for a field a short row lacks,
// and values past the field count are not shown.
void RecipientsWindow::setList(const Recipients& list, const QString& file)
{
    m_file = file;
    m_names = list.names;
    m_table->clear();
    m_table->setColumnCount(int(m_names.size()));
    m_table->setHorizontalHeaderLabels(m_names);
    m_table->setRowCount(list.count());
    for (int r = 0; r < list.count(); ++r) {
        for (int c = 0; c < m_names.size(); ++c)
            m_table->setItem(r, c, new QTableWidgetItem(list.rows.at(r).value(c)));
    }
    showSummary();
}

// Cells never typed in have no item and read as empty. A row left wholly empty, such as one added
// and never filled, is dropped.
Recipients RecipientsWindow::list() const
{
    Recipients list;
    list.names = m_names;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        QStringList values;
        bool any = false;
        for (int c = 0; c < m_names.size(); ++c) {
            const QTableWidgetItem* item = m_table->item(r, c);
            values << (item ? item->text() : QString());
            any = any || !values.constLast().isEmpty();
        }
        if (any)
            list.rows << values;
    }
    return list;
}

// On failure, the reason goes into a warning box and the table and m_file are left as they were.
// On success, path becomes m_file.
bool RecipientsWindow::importFile(const QString& path)
{
    QString why;
    const auto read = Recipients::read(path, &why);
    if (!read) {
        AppMessageBox::show(this, QStringLiteral("Lumetta"), why, QMessageBox::Warning);
        return false;
    }
    setList(*read, path);
    return true;
}

// A cancelled dialog gives an empty path, and nothing changes.
void RecipientsWindow::chooseFile()
{
    const QString path
        = FileDialogs::getOpenFileName(this, tr("Recipients (*.csv);;All Files (*)"), QStringLiteral("csv"));
    if (!path.isEmpty())
        importFile(path);
}

void RecipientsWindow::addRecipient()
{
    // Without field names the table has no columns, so no row can be added.
    if (m_names.isEmpty())
        return;
    m_table->insertRow(m_table->rowCount());
    // The new row is made current at its first cell, so typing starts there.
    m_table->setCurrentCell(m_table->rowCount() - 1, 0);
    showSummary();
}

void RecipientsWindow::removeRecipients()
{
    QList<int> rows;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
        rows << index.row();
    // Rows are removed from the highest index down, so each removal leaves the indexes still to
    // come unchanged. For example, with rows 2 and 5 selected, removing 2 first would move row 5
    // to 4.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (const int r : rows)
        m_table->removeRow(r);
    showSummary();
}

void RecipientsWindow::clearList()
{
    // An empty list and file bring back the no-recipients state and its summary.
    setList(Recipients(), QString());
}

void RecipientsWindow::showSummary()
{
    if (m_copyWay)
        showCopyWay();
    // With fields name and email, the %2 placeholder list reads "{name}, {email}".
    m_summary->setText(m_names.isEmpty()
                           ? tr("No recipients: each file is stamped once. Import a CSV file whose first "
                                "line names the fields to stamp one copy per recipient.")
                           : tr("%1 — each file is stamped once per recipient. Use the fields in the "
                                "text and the output name as %2.")
                                 .arg(QDir::toNativeSeparators(m_file),
                                      QLatin1Char('{') + m_names.join(QStringLiteral("}, {")) + QLatin1Char('}')));
}

// Empty when no file has been remembered.
QString RecipientsWindow::lastFile()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KESTRIX"),
                       QStringLiteral("Lumetta"));
    return settings.value(QStringLiteral("Recipients/LastFile")).toString();
}

void RecipientsWindow::setStamp(const QString& text, const QString& formatText)
{
    // Kept for showCopyWay, which is run at once so the line follows the new text and format.
    m_text = text;
    m_formatText = formatText;
    showCopyWay();
}

// The branches are tried in order. With the mark off or no fields, each copy is encoded. A
// placeholder for any field in the text makes every copy differ visibly, so each is encoded. A
// known format that is not taken from the input and has an assembly refusal is also encoded, and
// named. Anything else, including a format find does not know, is assembled.
void RecipientsWindow::showCopyWay()
{
    QString way;
    const OutputFormat* format = OutputFormats::find(m_formatText);
    // For example, text "For {name}" with fields name and email gives true.
    const bool namesField = std::any_of(m_names.cbegin(), m_names.cend(), [this](const QString& name) {
        return m_text.contains(QLatin1Char('{') + name + QLatin1Char('}'));
    });
    if (!m_trace->isChecked() || m_names.isEmpty())
        way = tr("Each copy is encoded.");
    else if (namesField)
        way = tr("Each copy is encoded: the text names a recipient's field.");
    else if (format && !format->fromInput && !OutputFormats::assemblyRefusal(*format).isEmpty())
        way = tr("Each copy is encoded: %1 files are not assembled from two encodes.").arg(format->name);
    else
        way = tr("Copies are assembled: each file is encoded twice, and every copy is put together from the two, "
                 "which costs about what copying the file costs.");
    m_copyWay->setText(way);
}

void RecipientsWindow::setTraceMark(bool on)
{
    // Setting the box fires toggled, which refreshes the copy-way line.
    m_trace->setChecked(on);
}

bool RecipientsWindow::traceMark() const
{
    return m_trace->isChecked();
}

bool RecipientsWindow::lastTraceMark()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KESTRIX"),
                       QStringLiteral("Lumetta"));
    // False when nothing is stored.
    return settings.value(QStringLiteral("Recipients/TraceMark"), false).toBool();
}

void RecipientsWindow::rememberTraceMark(bool on)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KESTRIX"),
                       QStringLiteral("Lumetta"));
    settings.setValue(QStringLiteral("Recipients/TraceMark"), on);
}

void RecipientsWindow::rememberFile(const QString& path)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KESTRIX"),
                       QStringLiteral("Lumetta"));
    settings.setValue(QStringLiteral("Recipients/LastFile"), path);
}
